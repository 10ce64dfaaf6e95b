// The syllabifier against a table of words split as the Real Academia Española and the
// Asociación de Academias split them: Ortografía de la lengua española (2010), chapter I,
// section 4 (the syllable: its rules for consonants between vowels, diphthongs, triphthongs,
// hiatus, h between vowels, and the open cases of "tl" and prefixes, with its examples
// ahu-ma-do, prohi-bir, rehu-sar, guion, truhan, at-las). Then every word of the shipped bank:
// its stored syllables are the syllabifier's or its line names why not, and its families and
// shapes are what the syllabifier reads in it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/text.h"
#include "games/kit/BancoPalabras.h"
#include "games/kit/Silabeador.h"

namespace silabeo {
namespace {

// One row of the table: a word and its expected division, both pointing at string literals, so a
// row copies no text. A row is compared as a whole, so one syllable too many fails just as a
// misplaced cut does.
struct Division {
  const char* palabra;
  // The hyphen marks a cut and is no part of the word: take it out of "ca-sa" and "casa" is left.
  // A word of one syllable has no hyphen, as in "tren".
  const char* silabas;  // split by "-"
};

// Turns a list into one line of text, so that a single comparison covers the number, the order and
// the content of the parts, and a failure prints something readable. The default separator suits
// syllables; families and shapes are joined with a space.
std::string junta(const std::vector<std::string>& silabas, const char* sep = "-") {
  std::string out;
  // The separator goes in front of a part only once something has been written: "ra" and "tón"
  // give "ra", then "ra-tón". The test is on the text and not on the position, so an empty first
  // part leaves no trace: "", "r", "g" joined by a space give "r g". The parentheses are needed
  // because + binds tighter than the conditional.
  for (const std::string& s : silabas) out += (out.empty() ? "" : sep) + s;
  return out;
}

// Grouped by the rule each row shows.
const Division kDivisiones[] = {
    // one consonant between vowels goes with the next vowel
    {"casa", "ca-sa"}, {"mesa", "me-sa"}, {"mano", "ma-no"}, {"pelo", "pe-lo"}, {"luna", "lu-na"}, {"sapo", "sa-po"},
    {"dedo", "de-do"}, {"dado", "da-do"}, {"foca", "fo-ca"}, {"gato", "ga-to"},
    {"vaca", "va-ca"}, {"nube", "nu-be"}, {"lobo", "lo-bo"}, {"pato", "pa-to"}, {"oso", "o-so"}, {"uva", "u-va"},
    {"ala", "a-la"}, {"ojo", "o-jo"}, {"humo", "hu-mo"}, {"hada", "ha-da"},
    {"hilo", "hi-lo"}, {"mamá", "ma-má"}, {"papá", "pa-pá"}, {"tomate", "to-ma-te"}, {"camino", "ca-mi-no"},
    {"pepino", "pe-pi-no"}, {"paloma", "pa-lo-ma"}, {"zapato", "za-pa-to"}, {"muñeca", "mu-ñe-ca"},
    {"teléfono", "te-lé-fo-no"},
    {"número", "nú-me-ro"}, {"pájaro", "pá-ja-ro"}, {"sábana", "sá-ba-na"}, {"médico", "mé-di-co"},
    {"música", "mú-si-ca"}, {"cámara", "cá-ma-ra"}, {"cocina", "co-ci-na"}, {"gemelo", "ge-me-lo"},
    {"jirafa", "ji-ra-fa"}, {"girasol", "gi-ra-sol"},
    {"tijera", "ti-je-ra"}, {"conejo", "co-ne-jo"}, {"abeja", "a-be-ja"}, {"oveja", "o-ve-ja"}, {"taxi", "ta-xi"},
    {"examen", "e-xa-men"}, {"éxito", "é-xi-to"}, {"kiwi", "ki-wi"}, {"karate", "ka-ra-te"}, {"sofá", "so-fá"},
    {"café", "ca-fé"}, {"menú", "me-nú"}, {"bebé", "be-bé"}, {"ratón", "ra-tón"}, {"jamón", "ja-món"},
    {"limón", "li-món"}, {"melón", "me-lón"}, {"botón", "bo-tón"}, {"corazón", "co-ra-zón"},
    {"mariposa", "ma-ri-po-sa"},
    {"caracol", "ca-ra-col"}, {"regalo", "re-ga-lo"}, {"oruga", "o-ru-ga"}, {"tenedor", "te-ne-dor"},
    {"tulipán", "tu-li-pán"}, {"pelota", "pe-lo-ta"}, {"mono", "mo-no"}, {"loro", "lo-ro"}, {"rosa", "ro-sa"},
    {"doce", "do-ce"},
    {"suma", "su-ma"}, {"puño", "pu-ño"}, {"pirata", "pi-ra-ta"}, {"planeta", "pla-ne-ta"}, {"lago", "la-go"},
    {"ola", "o-la"}, {"rana", "ra-na"}, {"medusa", "me-du-sa"}, {"tiburón", "ti-bu-rón"}, {"erizo", "e-ri-zo"},
    {"hipopótamo", "hi-po-pó-ta-mo"}, {"semáforo", "se-má-fo-ro"}, {"caramelo", "ca-ra-me-lo"},
    {"patata", "pa-ta-ta"}, {"pera", "pe-ra"}, {"uvas", "u-vas"}, {"plátano", "plá-ta-no"}, {"robot", "ro-bot"},
    {"medalla", "me-da-lla"}, {"saxofón", "sa-xo-fón"},
    // ch, ll, rr, qu, gu (before e, i) are one consonant
    {"leche", "le-che"}, {"coche", "co-che"}, {"noche", "no-che"}, {"chocolate", "cho-co-la-te"},
    {"muchacho", "mu-cha-cho"}, {"ocho", "o-cho"}, {"techo", "te-cho"}, {"chupete", "chu-pe-te"},
    {"cuchara", "cu-cha-ra"}, {"cuchillo", "cu-chi-llo"},
    {"llave", "lla-ve"}, {"lluvia", "llu-via"}, {"pollo", "po-llo"}, {"silla", "si-lla"}, {"caballo", "ca-ba-llo"},
    {"gallina", "ga-lli-na"}, {"botella", "bo-te-lla"}, {"galleta", "ga-lle-ta"}, {"cebolla", "ce-bo-lla"},
    {"castillo", "cas-ti-llo"},
    {"perro", "pe-rro"}, {"carro", "ca-rro"}, {"burro", "bu-rro"}, {"torre", "to-rre"}, {"guitarra", "gui-ta-rra"},
    {"gorra", "go-rra"}, {"arroz", "a-rroz"}, {"serrucho", "se-rru-cho"}, {"zorro", "zo-rro"}, {"tierra", "tie-rra"},
    {"queso", "que-so"}, {"paquete", "pa-que-te"}, {"mosquito", "mos-qui-to"}, {"máquina", "má-qui-na"},
    {"esquina", "es-qui-na"}, {"química", "quí-mi-ca"}, {"quiosco", "quios-co"}, {"guerra", "gue-rra"},
    {"guiso", "gui-so"}, {"águila", "á-gui-la"},
    {"juguete", "ju-gue-te"}, {"manguera", "man-gue-ra"}, {"hormiga", "hor-mi-ga"}, {"lechuga", "le-chu-ga"},
    {"canguro", "can-gu-ro"}, {"pingüino", "pin-güi-no"}, {"cigüeña", "ci-güe-ña"}, {"paragüero", "pa-ra-güe-ro"},
    {"vergüenza", "ver-güen-za"}, {"antigüedad", "an-ti-güe-dad"},
    // pr br tr dr cr kr gr fr pl bl cl kl gl fl are never split
    {"primo", "pri-mo"}, {"precio", "pre-cio"}, {"brazo", "bra-zo"}, {"brujo", "bru-jo"}, {"bruja", "bru-ja"},
    {"sombrero", "som-bre-ro"}, {"tren", "tren"}, {"trigo", "tri-go"}, {"letra", "le-tra"}, {"dragón", "dra-gón"},
    {"piedra", "pie-dra"}, {"madre", "ma-dre"}, {"crema", "cre-ma"}, {"cruz", "cruz"}, {"micrófono", "mi-cró-fo-no"},
    {"grillo", "gri-llo"}, {"tigre", "ti-gre"}, {"negro", "ne-gro"}, {"fresa", "fre-sa"}, {"cofre", "co-fre"},
    {"plato", "pla-to"}, {"planta", "plan-ta"}, {"pluma", "plu-ma"}, {"blanco", "blan-co"}, {"tabla", "ta-bla"},
    {"pueblo", "pue-blo"}, {"clavo", "cla-vo"}, {"bicicleta", "bi-ci-cle-ta"}, {"teclado", "te-cla-do"},
    {"globo", "glo-bo"},
    {"iglesia", "i-gle-sia"}, {"regla", "re-gla"}, {"flor", "flor"}, {"flecha", "fle-cha"}, {"chifla", "chi-fla"},
    {"libro", "li-bro"}, {"cabra", "ca-bra"}, {"cebra", "ce-bra"}, {"cocodrilo", "co-co-dri-lo"},
    {"ladrillo", "la-dri-llo"},
    {"sobre", "so-bre"}, {"cangrejo", "can-gre-jo"}, {"trompeta", "trom-pe-ta"}, {"princesa", "prin-ce-sa"},
    {"tractor", "trac-tor"}, {"lombriz", "lom-briz"}, {"sombrilla", "som-bri-lla"}, {"kril", "kril"},
    {"cuadro", "cua-dro"}, {"octubre", "oc-tu-bre"},
    // two consonants that are no pair split between them
    {"campo", "cam-po"}, {"banco", "ban-co"}, {"cuerpo", "cuer-po"}, {"perla", "per-la"}, {"árbol", "ár-bol"},
    {"carta", "car-ta"}, {"barco", "bar-co"}, {"elefante", "e-le-fan-te"}, {"delfín", "del-fín"}, {"falda", "fal-da"},
    {"pulpo", "pul-po"}, {"cesta", "ces-ta"}, {"mosca", "mos-ca"}, {"fiesta", "fies-ta"}, {"isla", "is-la"},
    {"obispo", "o-bis-po"}, {"acción", "ac-ción"}, {"lección", "lec-ción"}, {"texto", "tex-to"}, {"ritmo", "rit-mo"},
    {"atmósfera", "at-mós-fe-ra"}, {"submarino", "sub-ma-ri-no"}, {"objeto", "ob-je-to"}, {"absurdo", "ab-sur-do"},
    {"admirar", "ad-mi-rar"}, {"adjetivo", "ad-je-ti-vo"}, {"técnico", "téc-ni-co"}, {"himno", "him-no"},
    {"columna", "co-lum-na"}, {"alumno", "a-lum-no"},
    {"cactus", "cac-tus"}, {"dignidad", "dig-ni-dad"}, {"signo", "sig-no"}, {"apto", "ap-to"},
    {"concepto", "con-cep-to"}, {"inmenso", "in-men-so"}, {"lápiz", "lá-piz"}, {"tambor", "tam-bor"},
    {"tortuga", "tor-tu-ga"}, {"calcetín", "cal-ce-tín"},
    {"pantalón", "pan-ta-lón"}, {"bufanda", "bu-fan-da"}, {"ventana", "ven-ta-na"}, {"escalera", "es-ca-le-ra"},
    {"lámpara", "lám-pa-ra"}, {"manzana", "man-za-na"}, {"naranja", "na-ran-ja"}, {"pastel", "pas-tel"},
    {"volcán", "vol-cán"}, {"lagarto", "la-gar-to"},
    {"ardilla", "ar-di-lla"}, {"camello", "ca-me-llo"}, {"relámpago", "re-lám-pa-go"},
    {"helicóptero", "he-li-cóp-te-ro"}, {"ambulancia", "am-bu-lan-cia"}, {"durazno", "du-raz-no"},
    {"sillón", "si-llón"}, {"montaña", "mon-ta-ña"}, {"hospital", "hos-pi-tal"}, {"excursión", "ex-cur-sión"},
    // initial consonants open the first syllable
    {"gnomo", "gno-mo"}, {"psicología", "psi-co-lo-gí-a"}, {"pterodáctilo", "pte-ro-dác-ti-lo"},
    // three or four consonants: the last two go on when they are a pair
    {"instante", "ins-tan-te"}, {"constante", "cons-tan-te"}, {"obstáculo", "obs-tá-cu-lo"},
    {"abstracto", "abs-trac-to"}, {"instrumento", "ins-tru-men-to"}, {"construir", "cons-truir"},
    {"monstruo", "mons-truo"}, {"transporte", "trans-por-te"}, {"perspectiva", "pers-pec-ti-va"},
    {"inspector", "ins-pec-tor"},
    {"empleo", "em-ple-o"}, {"completo", "com-ple-to"}, {"comprar", "com-prar"}, {"siempre", "siem-pre"},
    {"hombre", "hom-bre"}, {"nombre", "nom-bre"}, {"hambre", "ham-bre"}, {"ombligo", "om-bli-go"},
    {"inglés", "in-glés"}, {"alfombra", "al-fom-bra"},
    {"entrada", "en-tra-da"}, {"contrario", "con-tra-rio"}, {"cumbre", "cum-bre"}, {"ancla", "an-cla"},
    {"inflar", "in-flar"}, {"estrella", "es-tre-lla"}, {"extremo", "ex-tre-mo"}, {"explicar", "ex-pli-car"},
    {"exclamar", "ex-cla-mar"}, {"extraño", "ex-tra-ño"},
    {"astro", "as-tro"}, {"postre", "pos-tre"}, {"muestra", "mues-tra"}, {"arquitecto", "ar-qui-tec-to"},
    {"istmo", "ist-mo"}, {"bíceps", "bí-ceps"}, {"fórceps", "fór-ceps"}, {"septiembre", "sep-tiem-bre"},
    {"hemisferio", "he-mis-fe-rio"}, {"destruir", "des-truir"},
    // diphthongs: a weak vowel beside a strong one, or two weak ones
    {"auto", "au-to"}, {"aula", "au-la"}, {"jaula", "jau-la"}, {"causa", "cau-sa"}, {"pausa", "pau-sa"},
    {"aire", "ai-re"}, {"baile", "bai-le"}, {"peine", "pei-ne"}, {"reina", "rei-na"}, {"seis", "seis"},
    {"veinte", "vein-te"}, {"oigo", "oi-go"}, {"boina", "boi-na"}, {"euro", "eu-ro"}, {"deuda", "deu-da"},
    {"neumático", "neu-má-ti-co"}, {"náufrago", "náu-fra-go"}, {"piano", "pia-no"}, {"viaje", "via-je"},
    {"diablo", "dia-blo"},
    {"pie", "pie"}, {"tiene", "tie-ne"}, {"cielo", "cie-lo"}, {"hielo", "hie-lo"}, {"miel", "miel"},
    {"nieve", "nie-ve"}, {"diente", "dien-te"}, {"piojo", "pio-jo"}, {"radio", "ra-dio"}, {"idioma", "i-dio-ma"},
    {"ciudad", "ciu-dad"}, {"viuda", "viu-da"}, {"cuidado", "cui-da-do"}, {"ruido", "rui-do"}, {"huida", "hui-da"},
    {"agua", "a-gua"}, {"guante", "guan-te"}, {"cuatro", "cua-tro"}, {"cuaderno", "cua-der-no"}, {"huevo", "hue-vo"},
    {"fuego", "fue-go"}, {"puerta", "puer-ta"}, {"nuevo", "nue-vo"}, {"hueso", "hue-so"}, {"cuento", "cuen-to"},
    {"cuota", "cuo-ta"}, {"antiguo", "an-ti-guo"}, {"lengua", "len-gua"}, {"suerte", "suer-te"},
    {"escuela", "es-cue-la"},
    {"rueda", "rue-da"}, {"abuelo", "a-bue-lo"}, {"ciruela", "ci-rue-la"}, {"luis", "luis"}, {"fui", "fui"},
    {"huir", "huir"}, {"jesuita", "je-sui-ta"}, {"huésped", "hués-ped"}, {"acuático", "a-cuá-ti-co"},
    {"ciencia", "cien-cia"},
    {"murciélago", "mur-cié-la-go"}, {"serpiente", "ser-pien-te"}, {"paraguas", "pa-ra-guas"},
    {"dinosaurio", "di-no-sau-rio"}, {"camión", "ca-mión"}, {"avión", "a-vión"}, {"canción", "can-ción"},
    {"pañuelo", "pa-ñue-lo"}, {"autobús", "au-to-bús"}, {"hierba", "hier-ba"},
    {"hiena", "hie-na"}, {"hueco", "hue-co"}, {"ambiente", "am-bien-te"}, {"cacahuete", "ca-ca-hue-te"},
    {"aceite", "a-cei-te"}, {"guion", "guion"}, {"truhan", "truhan"}, {"precioso", "pre-cio-so"},
    {"siesta", "sies-ta"}, {"nieto", "nie-to"},
    // a final y after a vowel is a vowel; before a vowel it is a consonant
    {"hoy", "hoy"}, {"rey", "rey"}, {"ley", "ley"}, {"muy", "muy"}, {"estoy", "es-toy"}, {"jersey", "jer-sey"},
    {"caray", "ca-ray"}, {"virrey", "vi-rrey"}, {"convoy", "con-voy"}, {"y", "y"},
    {"yate", "ya-te"}, {"yema", "ye-ma"}, {"payaso", "pa-ya-so"}, {"playa", "pla-ya"}, {"rayo", "ra-yo"},
    {"mayo", "ma-yo"}, {"yoyó", "yo-yó"}, {"ayer", "a-yer"}, {"joya", "jo-ya"}, {"hoyo", "ho-yo"},
    // triphthongs: weak, strong, weak
    {"buey", "buey"}, {"paraguay", "pa-ra-guay"}, {"uruguayo", "u-ru-gua-yo"}, {"miau", "miau"}, {"guau", "guau"},
    {"estudiáis", "es-tu-diáis"}, {"averiguáis", "a-ve-ri-guáis"}, {"limpiéis", "lim-piéis"},
    {"anunciáis", "a-nun-ciáis"}, {"confiáis", "con-fiáis"},
    // hiatus: two strong vowels, or an accented í or ú beside a strong vowel
    {"león", "le-ón"}, {"poeta", "po-e-ta"}, {"teatro", "te-a-tro"}, {"caer", "ca-er"}, {"leer", "le-er"},
    {"creer", "cre-er"}, {"peor", "pe-or"}, {"océano", "o-cé-a-no"}, {"aéreo", "a-é-re-o"}, {"museo", "mu-se-o"},
    {"trofeo", "tro-fe-o"}, {"oeste", "o-es-te"}, {"héroe", "hé-ro-e"}, {"canoa", "ca-no-a"}, {"boa", "bo-a"},
    {"koala", "ko-a-la"}, {"faraón", "fa-ra-ón"}, {"país", "pa-ís"}, {"maíz", "ma-íz"}, {"raíz", "ra-íz"},
    {"baúl", "ba-úl"}, {"reír", "re-ír"}, {"oír", "o-ír"}, {"río", "rí-o"}, {"tío", "tí-o"}, {"frío", "frí-o"},
    {"día", "dí-a"}, {"tía", "tí-a"}, {"púa", "pú-a"}, {"grúa", "grú-a"},
    {"ganzúa", "gan-zú-a"}, {"continúa", "con-ti-nú-a"}, {"ataúd", "a-ta-úd"}, {"laúd", "la-úd"}, {"raúl", "ra-úl"},
    {"reúne", "re-ú-ne"}, {"oído", "o-í-do"}, {"leído", "le-í-do"}, {"caída", "ca-í-da"}, {"sandía", "san-dí-a"},
    {"policía", "po-li-cí-a"}, {"tranvía", "tran-ví-a"}, {"espía", "es-pí-a"}, {"creíble", "cre-í-ble"},
    {"veíamos", "ve-í-a-mos"}, {"reíais", "re-í-ais"}, {"arcoíris", "ar-co-í-ris"}, {"chiita", "chi-i-ta"},
    {"boxeo", "bo-xe-o"}, {"trofeos", "tro-fe-os"},
    // h: a consonant at the start of a syllable, no bar to a diphthong between vowels
    {"ahumado", "ahu-ma-do"}, {"prohibir", "prohi-bir"}, {"rehusar", "rehu-sar"}, {"ahijado", "ahi-ja-do"},
    {"cohibir", "cohi-bir"}, {"prohibido", "prohi-bi-do"}, {"ahuyentar", "ahu-yen-tar"},
    {"buhardilla", "buhar-di-lla"}, {"desahucio", "de-sahu-cio"}, {"rehuir", "re-huir"},
    {"búho", "bú-ho"}, {"búhos", "bú-hos"}, {"prohíbe", "pro-hí-be"}, {"ahí", "a-hí"}, {"rehén", "re-hén"},
    {"alcohol", "al-co-hol"}, {"zanahoria", "za-na-ho-ria"}, {"ahora", "a-ho-ra"}, {"bahía", "ba-hí-a"},
    {"vahído", "va-hí-do"},
    {"cohete", "co-he-te"}, {"helado", "he-la-do"}, {"hoja", "ho-ja"}, {"deshacer", "des-ha-cer"},
    {"deshielo", "des-hie-lo"}, {"inhumano", "in-hu-ma-no"}, {"enhebrar", "en-he-brar"}, {"adhesivo", "ad-he-si-vo"},
    {"anhelo", "an-he-lo"}, {"hormigón", "hor-mi-gón"},
    // ñ, z, x, k, w
    {"niño", "ni-ño"}, {"año", "a-ño"}, {"araña", "a-ra-ña"}, {"piña", "pi-ña"}, {"uña", "u-ña"}, {"pez", "pez"},
    {"taza", "ta-za"}, {"cereza", "ce-re-za"}, {"azúcar", "a-zú-car"}, {"calabaza", "ca-la-ba-za"},
    {"waterpolo", "wa-ter-po-lo"}, {"web", "web"}, {"xilófono", "xi-ló-fo-no"}, {"méxico", "mé-xi-co"},
    {"kilo", "ki-lo"}, {"kimono", "ki-mo-no"}, {"sol", "sol"}, {"pan", "pan"}, {"dos", "dos"}, {"mar", "mar"},
    // the open cases, decided one way: tl splits; sub- keeps its b before a strong r
    {"atlas", "at-las"}, {"atleta", "at-le-ta"}, {"atlántico", "at-lán-ti-co"},
    {"transatlántico", "tran-sat-lán-ti-co"}, {"subrayar", "sub-ra-yar"}, {"subrogar", "sub-ro-gar"},
};

// Neighbouring rows often differ in a single condition, and that is where a change to a rule shows
// first. In "monstruo" four consonants meet and the pair tr moves on, giving mons-truo; in
// "instante" the last two of three are no pair, so only the t moves on, giving ins-tan-te.
TEST(Silabeador, SplitsEveryWordOfTheTableAsTheAcademiaDoes) {
  int mal = 0;
  // The rows on h between vowels are the easiest to upset. "prohibir" keeps prohi together, while
  // the accent in "prohíbe" breaks the diphthong and gives pro-hí-be. In "rehusar" the u joins the
  // e before the h, but in "rehuir" it joins the i after it, giving re-huir.
  for (const Division& d : kDivisiones) {
    std::string dada = junta(Silabeador::silabas(d.palabra));
    // One side is a std::string, so this compares the text itself and not two addresses.
    if (dada != d.silabas) {
      ++mal;
      // Records the failure and lets the loop go on, so one run lists each wrong word with the
      // division it got and the one expected. Stopping at the first would hide how far a changed
      // rule reaches.
      ADD_FAILURE() << d.palabra << ": " << dada << ", not " << d.silabas;
    }
  }
  // The words have been reported one by one already; this line adds how many there were, which
  // tells a single odd word from a broken rule.
  EXPECT_EQ(mal, 0);
}

// The table above is in lower case. These words check that capitals are classified in the same way
// and that the pieces are cut out of the word as written, not out of a lowered or unaccented copy.
TEST(Silabeador, KeepsTheWordsOwnLettersAndCase) {
  EXPECT_EQ(junta(Silabeador::silabas("Pingüino")), "Pin-güi-no");
  // Á takes two bytes in UTF-8. It has to be recognised as a vowel and kept in one piece, so a cut
  // counted in bytes as if they were letters would fail here.
  EXPECT_EQ(junta(Silabeador::silabas("ÁRBOL")), "ÁR-BOL");
  // The prefix sub- has its own rule, which keeps the b before the strong r; the capital S must
  // not switch that rule off and let br pass as a pair.
  EXPECT_EQ(junta(Silabeador::silabas("Subrayar")), "Sub-ra-yar");
  // No vowel, nothing to split: the word comes back whole.
  EXPECT_EQ(junta(Silabeador::silabas("pst")), "pst");
  // Even the empty word gives a list with one element. The size is checked directly because
  // junta() returns the same empty text for an empty list and for a list that holds one empty
  // string.
  EXPECT_TRUE(Silabeador::silabas("").size() == 1);
}

// Both functions take the syllables and not the word, since the division matters to them: the r of
// "hon-ra" opens a syllable after n and is strong, while the r of "o-ru-ga" stands between vowels
// and is the tap. That is why one word gives "rr" and the other "r".
TEST(Silabeador, NamesTheFamiliesAndShapesAReaderNeeds) {
  struct Caso {
    const char* silabas;
    // The sounds found anywhere in the word, including those that close a syllable, such as the n
    // of "ra-tón". They do not follow the order of the word: "ra-tón" gives "t n rr" although its
    // r comes first. The comparison is on text, so a new row must use the order the function
    // gives.
    const char* familias;
    // Each different shape appears once, in the order in which it is first met: "gi-ra-sol" has
    // CV, CV and CVC and is listed as "CV CVC".
    const char* formas;
  };
  // Shapes count sounds and not letters. In "pin-güi-no" the ü is heard, so güi is CVV; in
  // "gui-ta-rra" the u is silent, so gui is CV, and with rr as one consonant the whole word comes
  // down to a single CV. The same goes for ch in "le-che" and qu in "que-so". A diphthong counts
  // both its vowels, which makes "miel" CVVC.
  const Caso casos[] = {
      {"ra-tón", "t n rr", "CV CVC"},          // r at the start is strong
      {"pe-rro", "p rr", "CV"},
      {"o-ru-ga", "r g", "V CV"},              // r between vowels is the tap
      {"hon-ra", "n rr h", "CVC CV"},          // r after n is strong
      {"ce-re-za", "r z", "CV"},               // ce counts with z
      {"gi-ra-sol", "s l r j", "CV CVC"},      // gi counts with j
      {"que-so", "s qu", "CV"},
      {"pin-güi-no", "p n gu", "CVC CVV CV"},
      {"gui-ta-rra", "t rr gu", "CV"},
      {"flor", "l f r", "CCVC"},
      {"miel", "m l", "CVVC"},
      {"ma-yo", "m y", "CV"},
      {"rey", "rr", "CVV"},                    // a final y is a vowel
      {"le-che", "l ch", "CV"},
      {"a-gua", "g", "V CVV"},
  };
  for (const Caso& c : casos) {
    // Two expectations follow, and neither prints the word by itself. The trace adds it to a
    // failure of either one and ends with this turn of the loop.
    SCOPED_TRACE(c.silabas);
    // The syllables come from the row and not from Silabeador::silabas, so a mistake in the
    // division cannot show up here as a wrong family or shape.
    std::vector<std::string> s = text::split(c.silabas, '-');
    // The space keeps names of more than one letter apart: without it, "r" followed by "r" would
    // read the same as the single family "rr".
    EXPECT_EQ(junta(Silabeador::familias(s), " "), c.familias);
    EXPECT_EQ(junta(Silabeador::formas(s), " "), c.formas);
  }
}

// Unlike the families, this list follows the word, with one entry for each syllable, and leaves
// out what closes a syllable: "hon-ra" gives "h rr", without the n. Of a pair only the first
// consonant counts, so "ce-bra" gives "z b", while gu before e stays one sound, as in "gue-rra".
TEST(Silabeador, NamesTheSoundEachSyllableOpensWith) {
  struct Caso {
    const char* silabas;
    // The entries stand in syllable order, so the position of a sound tells which syllable it
    // belongs to.
    const char* inicios;  // "-" for a syllable that opens with a vowel
  };
  const Caso casos[] = {
      {"lo-ro", "l r"},           // the tap: a card "ro" is not this sound
      {"ra-tón", "rr t"},
      {"o-ru-ga", "- r g"},
      {"hon-ra", "h rr"},
      {"pe-rro", "p rr"},
      {"ma-ri-po-sa", "m r p s"},
      {"ce-bra", "z b"},
      {"gue-rra", "gu rr"},
  };
  for (const Caso& c : casos) {
    std::string dados;
    // The function returns an empty string for a syllable that opens with a vowel, and here it is
    // written as "-" so that it keeps its place. junta() would not do: for "o-ru-ga" it would drop
    // the empty first entry and give "r g", and a list missing that syllable would pass as
    // correct.
    for (const std::string& i : Silabeador::inicios(text::split(c.silabas, '-')))
      dados += (dados.empty() ? "" : " ") + (i.empty() ? std::string("-") : i);
    EXPECT_EQ(dados, c.inicios) << c.silabas;
  }
}

// The table tests the rules on chosen words; this test runs them over the words the game really
// uses. A change in Silabeador can therefore pass the table and still fail here, on a bank word
// whose stored data no longer agrees with it.
TEST(Silabeador, ProvesEveryWordOfTheBank) {
  for (const PalabraBanco& p : BancoPalabras::delJuego().palabras()) {
    // Up to three expectations run for each word, and the trace names the word in whichever of
    // them fails.
    SCOPED_TRACE(p.escrita);
    // The exception is checked in both directions. Without one, the stored division must equal the
    // computed one; with one, the two must differ. So an exception that has stopped being needed,
    // perhaps because a rule changed, fails too and does not linger in the bank.
    if (p.excepcion.empty())
      EXPECT_EQ(junta(p.silabas), junta(Silabeador::silabas(p.escrita))) << "or name the exception on its line";
    else
      EXPECT_NE(junta(p.silabas), junta(Silabeador::silabas(p.escrita))) << "an exception that is the rule";
    // The families are worked out from the stored syllables and not from the written word, so a
    // word with an exception is judged by its own division. The order must agree as well, because
    // the joined texts are compared.
    EXPECT_EQ(junta(p.familias, " "), junta(Silabeador::familias(p.silabas), " "));
    // The shapes depend directly on where the cuts fall: "at-las" reads VC CVC, whereas a-tlas
    // would read V CCVC. A division edited in the bank without its shapes is caught here.
    EXPECT_EQ(junta(p.formas, " "), junta(Silabeador::formas(p.silabas), " "));
  }
}

}  // namespace
}  // namespace silabeo
