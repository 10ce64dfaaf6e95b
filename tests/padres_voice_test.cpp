// The parent's own voice, end to end on the headless host with a scripted microphone:
// samples in, a trimmed and levelled file out, used by the next scene that is built; the
// shipped voice back on request; a clear message and no change without a microphone.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>

#include "hosts/common/data_folder.h"
#include "hosts/headless/driver.h"
#include "engine/recording.h"
#include "shell/scenes.h"
#include "parents/PanelVoces.h"
#include "scratch_folder.h"

using namespace silabeo;

namespace {

// The sounds made here have the panel's own rate, so a length in seconds means the same to the
// test and to the screen.
constexpr int kRate = PanelVoces::kFrecuencia;

std::vector<float> silence(float seconds) { return std::vector<float>(static_cast<std::size_t>(seconds * kRate), 0.0f); }
// A voice-like tone (a vowel's pitch) at a given amplitude.
std::vector<float> tone(float seconds, float amplitude) {
  // The length is cut to whole samples, and the wave starts at zero, so joining it to silence
  // makes no jump at its start.
  std::vector<float> out(static_cast<std::size_t>(seconds * kRate));
  for (std::size_t i = 0; i < out.size(); ++i)
    out[i] = amplitude * static_cast<float>(std::sin(2 * 3.14159265 * 220 * static_cast<double>(i) / kRate));
  return out;
}
// Joins two sounds one after the other; it doesn't mix them. The left one is taken by value and
// grown, so the caller's samples stay as they were.
std::vector<float> operator+(std::vector<float> a, const std::vector<float>& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

std::vector<float> samplesOf(const std::string& wav) {
  std::vector<float> out;
  // Skips the 44 bytes of a plain WAV header and reads 16-bit samples, low byte first. The bytes
  // FF 7F make 32767, so 1.0. A lone last byte is left out, and a text shorter than the header
  // gives no samples.
  for (std::size_t i = 44; i + 1 < wav.size(); i += 2) {
    // Each byte is made unsigned before it is widened; a negative char would otherwise fill the
    // high bits with ones and spoil the sample.
    auto v = static_cast<std::int16_t>(static_cast<unsigned char>(wav[i]) | (static_cast<unsigned char>(wav[i + 1]) << 8));
    out.push_back(static_cast<float>(v) / 32767.0f);
  }
  return out;
}

float peak(const std::vector<float>& s) {
  float p = 0;
  // The largest swing in either direction; no samples at all give 0.
  for (float v : s) p = std::max(p, std::fabs(v));
  return p;
}

TEST(Recording, TrimKeepsTheSoundAndALittleAroundIt) {
  struct Case {
    const char* what;
    float before, sound, after;
  };
  const Case cases[] = {{"silence on both sides", 0.8f, 0.5f, 1.2f},
                        {"no silence before", 0.0f, 0.5f, 0.7f},
                        {"no silence after", 0.6f, 0.5f, 0.0f},
                        {"nothing to trim", 0.0f, 1.0f, 0.0f}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    auto take = silence(c.before) + tone(c.sound, 0.3f) + silence(c.after);
    float kept = static_cast<float>(Recording::trim(take, kRate).size()) / kRate;
    // A margin can't be longer than the silence that was there: with no silence before the sound,
    // nothing is added on that side.
    float expected = c.sound + std::min(c.before, Recording::kKeepAround) + std::min(c.after, Recording::kKeepAround);
    EXPECT_NEAR(kept, expected, 0.011f);
  }
  EXPECT_TRUE(Recording::trim(silence(2), kRate).empty());
  // A steady tone this weak is dropped whole, the same as silence, rather than trimmed to its
  // length.
  EXPECT_TRUE(Recording::trim(silence(2) + tone(1, 0.005f), kRate).empty()) << "room hiss is no voice";
}

TEST(Recording, LevelBringsQuietAndLoudTakesToTheShippedLoudnessWithoutClipping) {
  // A sine's RMS is its amplitude divided by the square root of two, so these takes go in at about
  // 0.014, 0.07 and 0.64 and must all come out near one target.
  for (float amplitude : {0.02f, 0.1f, 0.9f}) {
    SCOPED_TRACE(amplitude);
    auto out = Recording::level(silence(0.1f) + tone(1, amplitude) + silence(0.1f), kRate);
    EXPECT_NEAR(Recording::speechRms(out, kRate), Recording::kTargetRms, 0.02f);
    // The small allowance is for rounding in the scaling.
    EXPECT_LE(peak(out), Recording::kPeak + 1e-4f);
  }
}

TEST(Recording, AWavFileSaysHowLongItIs) {
  auto wav = Recording::wav(tone(1.5f, 0.2f), kRate);
  EXPECT_NEAR(*Recording::wavSeconds(wav), 1.5f, 1e-3f);
  // Too short to hold a header; the next line is long enough, but doesn't begin like a WAV file.
  EXPECT_FALSE(Recording::wavSeconds("RIFF"));
  EXPECT_FALSE(Recording::wavSeconds(std::string(60, 'x')));
  std::string fourBits = wav;
  fourBits[34] = 4;  // bits a sample: less than a byte, so no bytes a second
  EXPECT_FALSE(Recording::wavSeconds(fourBits)) << "a broken header is no length, not an endless clip";
}

// The driver and its host live through a whole test, so recordings and settings stay when a scene
// is started again. Tests set the microphone's samples first, then open the voices' screen, choose
// a row and record.
class OwnVoice : public ::testing::Test {
 protected:
  OwnVoice() : d(registerScenes) {
    // Nothing here reads the draw list; these tests look at labels, components and the host's
    // files.
    d.host.buildFrames = false;
    d.host.voices = {{"cebra", "Cebra"}, {"intro_cuenta", "Escucha la palabra y cuenta sus sílabas."}};
    d.host.micPresent = true;
  }
  void openVoces() {
    // The parents' scene is started directly, without the menu and its lock. Its voices button is
    // there because the constructor lists clips.
    d.start("padres");
    ASSERT_EQ(d.tap("voces"), "voces");
    d.advance(0.5f);
    ASSERT_EQ(d.app().sceneName(), "voces");
  }
  void record(float seconds) {
    // The press must land on the record button even where there is no microphone, since the screen
    // answers such a press with a message.
    ASSERT_EQ(d.press("grabar"), "grabar");
    d.advance(seconds);
    d.release();
    // One frame after the finger lifts, so that the panel has closed the microphone and judged the
    // take before a test asks for it.
    d.frame();
  }
  // Looked up at each call, because starting a scene builds a new panel. It follows the pointer
  // unchecked, so the voices' screen has to be open.
  PanelVoces& panel() { return *d.app().findComponent<PanelVoces>("PanelVoces"); }
  // Pages on from the first until a row shows the words, and taps it, as a grown-up would.
  void choose(const std::string& words) {
    // A bound is needed: on the last page the arrow changes nothing, and a search for words that
    // aren't listed would go round for ever.
    for (int page = 0; page < 60; ++page) {
      for (int i = 0; i < 5; ++i) {
        GameObject* row = d.find("fila_" + std::to_string(i));
        // Only the start of the row is compared, so "Cebra" also finds the row once it reads
        // "Cebra  · grabada". A page can have fewer than five rows, hence the null check.
        if (row != nullptr && row->label() != nullptr && row->label()->text.rfind(words, 0) == 0) {
          ASSERT_EQ(d.tap(row->name()), row->name());
          return;
        }
      }
      ASSERT_EQ(d.tap("siguiente"), "siguiente");
    }
    FAIL() << "no row says " << words;
  }
  std::string estado() { return d.get("estado").label()->text; }
  // The length of the clip that a scene's object plays, as the scene was built.
  float lengthIn(const std::string& scene, const std::string& clip) {
    // This leaves the voices' screen, so a test that wants to go on there must call openVoces
    // again.
    d.start(scene);
    for (GameObject* o : d.app().objects())
      if (o->audio() != nullptr && o->audio()->clip.name == clip) return o->audio()->clip.length;
    // A failure that doesn't end the function: the fatal kinds return without a value, which a
    // function returning float can't do. The -1 then fails the caller's comparison as well.
    ADD_FAILURE() << "no object of " << scene << " plays " << clip;
    return -1;
  }
  Driver d;
};

// The arrows under the list turn its pages, each way, and stop at both ends.
TEST_F(OwnVoice, TheArrowsTurnThePagesBothWaysAndStopAtTheEnds) {
  openVoces();
  auto firstRow = [&] { return d.get("fila_0").label()->text; };
  auto group = [&] { return d.get("grupo").label()->text; };
  const std::string first = firstRow(), firstGroup = group();
  ASSERT_EQ(d.tap("anterior"), "anterior");
  EXPECT_EQ(firstRow(), first) << "there is no page before the first";
  ASSERT_EQ(d.tap("siguiente"), "siguiente");
  // Row and group are joined because either may stay the same from one page to the next; at least
  // one has to differ.
  EXPECT_NE(firstRow() + group(), first + firstGroup) << "the next page shows other lines";
  ASSERT_EQ(d.tap("anterior"), "anterior");
  EXPECT_EQ(firstRow(), first);
  EXPECT_EQ(group(), firstGroup);
}

TEST_F(OwnVoice, ARecordingIsTrimmedLevelledKeptAndUsedByTheNextScene) {
  EXPECT_FLOAT_EQ(lengthIn("juego1", "cebra"), 1.0f) << "the shipped voice (the headless default length)";
  // Quiet on purpose, at 0.04, so that levelling has work to do, and with more silence on each
  // side than trimming leaves.
  d.host.micSamples = silence(0.5f) + tone(0.8f, 0.04f) + silence(0.6f);
  openVoces();
  choose("Cebra");
  EXPECT_EQ(panel().clipElegido(), "cebra");
  EXPECT_EQ(d.get("texto_0").label()->text, "Cebra");
  EXPECT_EQ(d.get("donde").label()->text, "Se oye en: Cuenta, Intruso y Locas");

  // Two seconds of holding cover all 1.9 seconds of the script.
  record(2.0f);
  EXPECT_FALSE(d.host.capturing()) << "the microphone closes when the finger lifts";
  ASSERT_TRUE(panel().hayToma());
  EXPECT_EQ(d.host.takesPlayed.size(), 1u) << "the take is played back at once";
  EXPECT_TRUE(d.host.ownVoiceFiles.empty()) << "nothing is kept before the grown-up says so";

  ASSERT_EQ(d.tap("guardar"), "guardar");
  ASSERT_EQ(d.host.ownVoiceFiles.count("cebra"), 1u);
  const std::string& wav = d.host.ownVoiceFiles["cebra"];
  // Measured now, since the same length is looked for in the games after this screen is gone.
  float seconds = *Recording::wavSeconds(wav);
  EXPECT_NEAR(seconds, 0.8f + 2 * Recording::kKeepAround, 0.02f) << "trimmed";
  // The samples are read back from the bytes that were kept, so the loudness is checked after the
  // file was written, not on the take in memory.
  EXPECT_NEAR(Recording::speechRms(samplesOf(wav), kRate), Recording::kTargetRms, 0.02f) << "as loud as the shipped voices";
  EXPECT_EQ(d.get("fila_0").label()->text, "Cebra  · grabada");
  EXPECT_NE(d.find("restaurar"), nullptr);

  // lengthIn starts the game anew, so this is the clip as a scene built after the save gets it.
  EXPECT_NEAR(lengthIn("juego1", "cebra"), seconds, 1e-4f) << "game 1 says the word in the parent's voice";
  EXPECT_NEAR(lengthIn("juego2", "cebra"), seconds, 1e-4f) << "and so does every other scene";

  openVoces();
  choose("Cebra");
  EXPECT_EQ(d.get("fila_0").label()->text, "Cebra  · grabada") << "still listed as recorded";
  ASSERT_EQ(d.tap("restaurar"), "restaurar");
  ASSERT_EQ(d.tap("restaurarSi"), "restaurarSi");
  EXPECT_EQ(d.host.ownVoiceFiles.count("cebra"), 0u);
  EXPECT_EQ(d.get("fila_0").label()->text, "Cebra");
  EXPECT_FLOAT_EQ(lengthIn("juego1", "cebra"), 1.0f) << "the shipped voice again";
}

TEST_F(OwnVoice, ADiscardedTakeChangesNothing) {
  d.host.micSamples = tone(0.8f, 0.2f);
  openVoces();
  // The beginning is enough, and needed: long lines are cut with an ellipsis in the list.
  choose("Escucha");
  record(1.0f);
  ASSERT_TRUE(panel().hayToma());
  ASSERT_EQ(d.tap("descartar"), "descartar");
  EXPECT_FALSE(panel().hayToma());
  // The button to keep a take goes away with the take.
  EXPECT_EQ(d.find("guardar"), nullptr);
  EXPECT_TRUE(d.host.ownVoiceFiles.empty());
}

TEST_F(OwnVoice, WithoutAMicrophoneOrPermissionTheScreenSaysSoAndNothingChanges) {
  struct Case {
    const char* what;
    bool present;
    std::string refusal;
    std::string message;
  };
  const Case cases[] = {
      {"no microphone", false, "", "No se puede grabar: no hay ningún micrófono."},
      {"permission refused", true, "el permiso para usar el micrófono fue denegado",
       "No se puede grabar: el permiso para usar el micrófono fue denegado."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Both settings are written in each round, so nothing of the case before is left.
    d.host.micPresent = c.present;
    d.host.micRefusal = c.refusal;
    openVoces();
    choose("Cebra");
    record(1.0f);
    // The host gives the reason without capital or full stop, and the screen puts it into its own
    // sentence.
    EXPECT_EQ(estado(), c.message);
    EXPECT_FALSE(panel().hayToma());
    EXPECT_FALSE(panel().grabando());
    EXPECT_TRUE(d.host.ownVoiceFiles.empty());
    EXPECT_EQ(d.find("guardar"), nullptr);
  }
}

TEST_F(OwnVoice, SilenceAloneIsNoTake) {
  // Longer than the hold, so the microphone does deliver samples and the take is turned down for
  // what it holds.
  d.host.micSamples = silence(2);
  openVoces();
  choose("Cebra");
  record(1.5f);
  EXPECT_FALSE(panel().hayToma());
  EXPECT_EQ(estado(), "No se oyó nada. Mantén pulsado el micrófono mientras hablas.");
}

TEST_F(OwnVoice, AKeptRecordingThatCannotBeWrittenLeavesTheShippedVoice) {
  d.host.micSamples = tone(0.8f, 0.2f);
  // Here the write fails at once, during the save; a failure that comes later has its own test
  // below.
  d.host.ownVoicesFail = true;
  openVoces();
  choose("Cebra");
  record(1.0f);
  d.tap("guardar");
  EXPECT_EQ(estado(), "No se pudo guardar la grabación; el juego sigue con la voz que tenía.");
  EXPECT_EQ(d.get("fila_0").label()->text, "Cebra");
}

// A browser answers later: it asks the grown-up for the microphone, and writes its storage
// a moment after the call. The screen says what it says when the answer is at once.
TEST_F(OwnVoice, AMicrophoneRefusedAfterTheHoldBeganStopsTheRecordingAndSaysWhy) {
  // A clear voice from the first moment, so there is already something worth keeping when the
  // refusal comes.
  d.host.micSamples = tone(2.0f, 0.2f);
  openVoces();
  choose("Cebra");
  ASSERT_EQ(d.press("grabar"), "grabar");
  d.advance(0.5f);
  ASSERT_TRUE(panel().grabando());
  d.host.lateNews.push_back({VoiceNews::Kind::MicrophoneLost, "", "el navegador no dejó usar el micrófono"});
  // The news is queued on the host and reaches the panel in the frames that follow.
  d.advance(0.5f);
  EXPECT_FALSE(panel().grabando());
  EXPECT_FALSE(d.host.capturing()) << "the microphone is closed";
  // The finger lifts after the recording has already been stopped; that must neither make a take
  // nor replace the message.
  d.release();
  d.frame();
  EXPECT_EQ(estado(), "No se puede grabar: el navegador no dejó usar el micrófono.");
  EXPECT_FALSE(panel().hayToma()) << "what was heard before the refusal is no take";
  EXPECT_EQ(d.find("guardar"), nullptr);
}

TEST_F(OwnVoice, AWriteThatFailsAfterTheSaveLeavesTheVoiceTheClipHad) {
  struct Case {
    const char* what;
    bool recordedBefore;  // the clip already had the parent's voice
  };
  for (const Case c : {Case{"shipped voice", false}, Case{"an earlier recording", true}}) {
    SCOPED_TRACE(c.what);
    const std::string before = Recording::wav(tone(0.5f, 0.2f), kRate);
    // Both rounds share one host, and the first one's files would otherwise count as an earlier
    // recording in the second.
    d.host.ownVoiceFiles.clear();
    if (c.recordedBefore) d.host.ownVoiceFiles["cebra"] = before;
    d.app().audio().reload("cebra");  // the folder changed behind the game's back
    // What the clip sounds like before the save: 1 second for the shipped voice, 0.5 for the
    // earlier recording. The last line of the round asks for the same length again.
    float heard = lengthIn("juego1", "cebra");
    d.host.micSamples = d.host.micSamples + tone(1.5f, 0.2f);  // what the microphone hears next
    openVoces();
    choose("Cebra");
    record(2.0f);
    ASSERT_EQ(d.tap("guardar"), "guardar");
    // The row is marked as soon as the save is called, before the storage has had its say.
    EXPECT_EQ(d.get("fila_0").label()->text, "Cebra  · grabada");
    // The browser's storage refuses the write: the host goes back to what it had.
    if (c.recordedBefore) d.host.ownVoiceFiles["cebra"] = before; else d.host.ownVoiceFiles.erase("cebra");
    // Sent after the host's files were put back, because the panel and the games then go by what
    // the host holds.
    d.host.lateNews.push_back({VoiceNews::Kind::NotKept, "cebra", "la memoria del navegador está llena"});
    d.frame();
    EXPECT_EQ(estado(), "No se pudo guardar la grabación; el juego sigue con la voz que tenía.");
    // Going back means the state before this save, so the mark stays where there was an earlier
    // recording.
    EXPECT_EQ(d.get("fila_0").label()->text, c.recordedBefore ? "Cebra  · grabada" : "Cebra");
    EXPECT_FLOAT_EQ(lengthIn("juego1", "cebra"), heard) << "scenes built now use the voice it had";
  }
}

TEST_F(OwnVoice, ARemovalThatFailsAfterTheCallKeepsTheRecordingListed) {
  d.host.ownVoiceFiles["cebra"] = Recording::wav(tone(0.5f, 0.2f), kRate);
  openVoces();
  choose("Cebra");
  ASSERT_EQ(d.tap("restaurar"), "restaurar");
  ASSERT_EQ(d.tap("restaurarSi"), "restaurarSi");
  EXPECT_EQ(d.get("fila_0").label()->text, "Cebra");
  // The file is put back by hand, as a host does whose storage refused the removal; the news alone
  // doesn't restore it.
  d.host.ownVoiceFiles["cebra"] = Recording::wav(tone(0.5f, 0.2f), kRate);
  d.host.lateNews.push_back({VoiceNews::Kind::NotRemoved, "cebra", ""});
  d.frame();
  EXPECT_EQ(estado(), "No se pudo quitar la grabación.");
  EXPECT_EQ(d.get("fila_0").label()->text, "Cebra  · grabada");
  // With the recording listed again, the way to remove it is offered again too.
  EXPECT_NE(d.find("restaurar"), nullptr);
}

TEST_F(OwnVoice, TheListIsGroupedByWhereEachClipIsHeardAPageOrMoreAGroup) {
  // Given out of group order, so the order of the pages below is the screen's own.
  d.host.voices = {{"cebra", "Cebra"},         {"hola", "¡Hola!"},           {"ma", "ma"},
                   {"bien1", "¡Muy bien!"},    {"cebra_silabas", "Ce... bra."}, {"pregunta_locas", "¿Qué sílaba falta?"},
                   {"intro_cuenta", "Escucha la palabra y cuenta sus sílabas."}};
  // With "ma" this makes seven syllables: five fill a page and two go on to the next.
  for (int i = 0; i < 6; ++i) d.host.voices.push_back({"sil" + std::to_string(i), "s" + std::to_string(i)});
  openVoces();
  struct Pagina {
    const char* grupo;
    std::vector<std::string> filas;
    const char* pagina;
  };
  // A group starts on a new page even where the one before has room, a group with no clips gets
  // none, and the page number is shown only where a group has several. Within a group the clips
  // keep the order of the host's list.
  const Pagina paginas[] = {
      {"Menú", {"¡Hola!"}, ""},
      {"Cuenta", {"Escucha la palabra y cuenta …"}, ""},
      {"Locas", {"¿Qué sílaba falta?"}, ""},
      {"En varios juegos", {"¡Muy bien!"}, ""},
      {"Sílabas", {"ma", "s0", "s1", "s2", "s3"}, "Página 1 de 2"},
      {"Sílabas", {"s4", "s5"}, "Página 2 de 2"},
      {"Palabras", {"Cebra", "Ce... bra."}, ""},
  };
  for (const Pagina& p : paginas) {
    SCOPED_TRACE(p.grupo);
    EXPECT_EQ(d.get("grupo").label()->text, p.grupo);
    EXPECT_EQ(d.get("pagina").label()->text, p.pagina);
    std::vector<std::string> filas;
    for (int i = 0; i < 5; ++i)
      if (GameObject* f = d.find("fila_" + std::to_string(i))) filas.push_back(f->label()->text);
    EXPECT_EQ(filas, p.filas);
    // Tapped after the last page too, which is what the check under the loop relies on.
    ASSERT_EQ(d.tap("siguiente"), "siguiente");
  }
  EXPECT_EQ(d.get("grupo").label()->text, "Palabras") << "the last page stays";
}

TEST_F(OwnVoice, GoingBackToTheShippedVoiceAsksFirst) {
  d.host.ownVoiceFiles["cebra"] = Recording::wav(tone(0.5f, 0.2f), kRate);
  openVoces();
  choose("Cebra");
  ASSERT_EQ(d.tap("restaurar"), "restaurar");
  EXPECT_TRUE(d.get("confirmacion").activeInHierarchy());
  // The tap meant for the record button is taken by the question lying over it.
  EXPECT_EQ(d.tap("grabar"), "confirmacion") << "the question keeps other taps off";
  EXPECT_EQ(d.host.ownVoiceFiles.count("cebra"), 1u) << "nothing is removed before the yes";
  ASSERT_EQ(d.tap("restaurarNo"), "restaurarNo");
  EXPECT_EQ(d.find("confirmacion"), nullptr);
  EXPECT_EQ(d.host.ownVoiceFiles.count("cebra"), 1u);
  EXPECT_EQ(d.get("fila_0").label()->text, "Cebra  · grabada");
  ASSERT_EQ(d.tap("restaurar"), "restaurar");
  ASSERT_EQ(d.tap("restaurarSi"), "restaurarSi");
  EXPECT_EQ(d.host.ownVoiceFiles.count("cebra"), 0u);
  EXPECT_EQ(estado(), "Vuelve la voz del juego.");
}

TEST_F(OwnVoice, TheRecordButtonShowsItIsListeningAndHowLoud) {
  d.host.micSamples = silence(0.5f) + tone(1.0f, 0.2f) + silence(0.5f);
  openVoces();
  choose("Cebra");
  // The references hold because the scene isn't started again in this test.
  GameObject& boton = d.get("grabar");
  GameObject& nivel = d.get("nivel");
  EXPECT_EQ(boton.sprite()->picture, "boton_grabar");
  EXPECT_FALSE(nivel.visible());
  ASSERT_EQ(d.press("grabar"), "grabar");
  // The script is silent for its first half second, so at 0.3 the button is already on while the
  // meter has no voice to show.
  d.advance(0.3f);
  EXPECT_EQ(boton.sprite()->picture, "boton_grabando") << "it looks on while it listens";
  EXPECT_TRUE(nivel.visible());
  float callado = nivel.layout()->sizeDelta.x;
  // Now 0.9 seconds in, well inside the voice, which runs from 0.5 to 1.5.
  d.advance(0.6f);  // the voice has begun
  float voz = nivel.layout()->sizeDelta.x;
  // The margin of 10 keeps a slight flicker of the meter from passing for a voice.
  EXPECT_GT(voz, callado + 10) << "the meter grows with the voice";
  d.release();
  d.frame();
  EXPECT_EQ(boton.sprite()->picture, "boton_grabar");
  EXPECT_FALSE(nivel.visible());
  EXPECT_EQ(estado(), "Escúchala y guárdala o descártala.");
}

}  // namespace

// With a data folder the take is a file there, kept by the desktop's own code: a relative
// voices.dir is a folder inside the data folder (never the working folder), and it is made
// only when the first take is kept.
TEST_F(OwnVoice, WithADataFolderATakeIsAFileInItsVoicesFolderMadeOnlyWhenKept) {
  silabeo::testing::ScratchFolder folder;
  Log log;
  auto data = std::make_shared<DataFolder>(folder / "datos", log);
  d.host.useDataFolder(data, VoiceManifest::parse("cebra\tcebra\tCebra\n", "test", log), "mis_voces");
  d.host.micSamples = silence(0.3f) + tone(0.8f, 0.05f) + silence(0.3f);
  openVoces();
  EXPECT_FALSE(std::filesystem::exists(folder / "datos/mis_voces")) << "no take yet, no folder";
  // A relative name would land here if it were resolved against the working folder; it is looked
  // for again after the save, when a folder has been made.
  EXPECT_FALSE(std::filesystem::exists(std::filesystem::current_path() / "mis_voces"));
  choose("Cebra");
  record(1.5f);
  ASSERT_EQ(d.tap("guardar"), "guardar");
  const std::filesystem::path take = folder / "datos/mis_voces/cebra.wav";
  ASSERT_TRUE(std::filesystem::is_regular_file(take));
  EXPECT_FALSE(std::filesystem::exists(std::filesystem::current_path() / "mis_voces"));
  float seconds = *Recording::wavSeconds(silabeo::testing::readFile(take));
  // The host's copy in memory is emptied, so the length found in the game can come only from the
  // file on disk.
  d.host.ownVoiceFiles.clear();  // what counts is the file
  EXPECT_NEAR(lengthIn("juego1", "cebra"), seconds, 1e-3f) << "the game says it from the file";
  openVoces();
  choose("Cebra");
  EXPECT_EQ(d.get("fila_0").label()->text, "Cebra  · grabada");
  ASSERT_EQ(d.tap("restaurar"), "restaurar");
  ASSERT_EQ(d.tap("restaurarSi"), "restaurarSi");
  // Going back to the shipped voice deletes the file itself, not just the mark on the row.
  EXPECT_FALSE(std::filesystem::exists(take));
}

// A take the grown-up's folder holds but that cannot be played (cut, empty, not a sound) is
// theirs, not a broken file of the game's: the game says the shipped clip, and the own-voice
// screen marks the row and says what to do, until a new take is kept or the row is cleared.
TEST_F(OwnVoice, ATakeThatCannotBeHeardIsMarkedOnTheScreenAndTheShippedVoiceIsHeard) {
  silabeo::testing::ScratchFolder folder;
  Log log;
  auto data = std::make_shared<DataFolder>(folder / "datos", log);
  d.host.useDataFolder(data, VoiceManifest::parse("cebra\tcebra\tCebra\n", "test", log), "mis_voces");
  // Made by hand, because the folder doesn't exist until a first take is kept.
  std::filesystem::create_directories(folder / "datos/mis_voces");
  const std::filesystem::path take = folder / "datos/mis_voces/cebra.wav";
  // Longer than a WAV header but nothing like one, so it has to be turned down for its content and
  // not for its size.
  silabeo::testing::writeFile(take, std::string(200, 'x'));
  EXPECT_FLOAT_EQ(lengthIn("juego1", "cebra"), 1.0f) << "the shipped voice (the headless default length)";

  openVoces();
  choose("Cebra");
  // A third state of the row, beside the bare name and "grabada": the file is there, but the game
  // doesn't use it.
  EXPECT_EQ(d.get("fila_0").label()->text, "Cebra  · no se oye");
  EXPECT_EQ(estado(), "Esta grabación no se puede oír; suena la voz del juego. Graba otra.");
  ASSERT_NE(d.find("restaurar"), nullptr) << "the grown-up can clear it";

  d.host.micSamples = silence(0.3f) + tone(0.8f, 0.05f) + silence(0.3f);
  record(1.5f);
  ASSERT_EQ(d.tap("guardar"), "guardar");
  // The new take goes to the same path, so the file read below is no longer the row of x's.
  EXPECT_EQ(d.get("fila_0").label()->text, "Cebra  · grabada") << "a new take replaces it";
  d.host.ownVoiceFiles.clear();  // what counts is the file
  float seconds = *Recording::wavSeconds(silabeo::testing::readFile(take));
  EXPECT_NEAR(lengthIn("juego1", "cebra"), seconds, 1e-3f) << "and is heard";
}
