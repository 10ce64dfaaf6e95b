// The exported history opens right in a spreadsheet: UTF-8 with a byte-order mark, ";"
// between fields and decimal commas. It is read back by Python's csv module and by
// LibreOffice's converter set to Spanish, and every field is found.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "engine/text.h"
#include "scratch_folder.h"
#include "parents/Historial.h"

namespace silabeo {
namespace {

using F = Partida::Fila;

std::vector<Partida> historia() {
  Partida a;
  a.fecha = "2026-03-02 09:00:00";
  a.juego = "cuenta";
  a.filas = {F{1, 0, 2.5f}, F{5, 3, 16.25f}, F{4, 0, 24}, F{}};
  a.palabras = {{"LEÓN", true}, {"PIÑA", false}, {"CEBRA", true}};
  Partida b;
  b.fecha = "2026-03-02 09:30:00";
  b.juego = "locas";
  b.filas = {F{}, F{5, 0, 10}, F{3, 1, 15.5f}, F{2, 2, 30}};
  b.palabras = {{"XILÓFONO", false}};
  return {a, b};
}

// Every field, as the spreadsheet should show it (numbers as the cell's number).
const std::vector<std::vector<std::string>> kCampos = {
    {"fecha", "juego", "palabras_1", "intentos_1", "segundos_1", "palabras_2", "intentos_2", "segundos_2",
     "palabras_3", "intentos_3", "segundos_3", "palabras_4", "intentos_4", "segundos_4", "a_la_primera",
     "con_otro_intento"},
    {"2026-03-02 09:00:00", "cuenta", "1", "0", "2.5", "5", "3", "16.25", "4", "0", "24", "0", "0", "0",
     "LEÓN CEBRA", "PIÑA"},
    {"2026-03-02 09:30:00", "locas", "0", "0", "0", "5", "0", "10", "3", "1", "15.5", "2", "2", "30", "",
     "XILÓFONO"},
};

// Lines of tab-separated cells; quotes around a cell are dropped.
std::vector<std::vector<std::string>> celdas(const std::string& texto) {
  std::vector<std::vector<std::string>> out;
  for (std::string linea : text::split(texto, '\n')) {
    if (!linea.empty() && linea.back() == '\r') linea.pop_back();
    if (linea.empty()) continue;
    std::vector<std::string> fila;
    for (std::string c : text::split(linea, '\t')) {
      if (c.size() >= 2 && c.front() == '"' && c.back() == '"') c = c.substr(1, c.size() - 2);
      fila.push_back(c);
    }
    out.push_back(fila);
  }
  return out;
}

TEST(Exportacion, TheFileIsUtf8WithAMarkSemicolonsAndDecimalCommas) {
  std::string csv = Historial::csv(historia());
  EXPECT_TRUE(text::startsWith(csv, "\xEF\xBB\xBF" "fecha;juego;"));
  auto filas = text::split(csv, '\n');
  ASSERT_GE(filas.size(), 3u);
  EXPECT_EQ(filas[1], "2026-03-02 09:00:00;cuenta;1;0;2,5;5;3;16,25;4;0;24;0;0;0;LEÓN CEBRA;PIÑA\r");
}

TEST(Exportacion, PythonsCsvModuleFindsEveryField) {
  if (std::string(SILABEO_PYTHON3).empty()) GTEST_SKIP() << "no python3 (scripts/setup installs it)";
  testing::ScratchFolder dir;
  testing::writeFile(dir / "historial.csv", Historial::csv(historia()));
  // Decimal commas are read as a Spanish reader would: the comma is the decimal point.
  std::string script =
      "import csv,sys\n"
      "out=open(sys.argv[2],'w',encoding='utf-8')\n"
      "for i,row in enumerate(csv.reader(open(sys.argv[1],encoding='utf-8-sig',newline=''),delimiter=';')):\n"
      "  if i>0: row=[('%g' % float(c.replace(',','.'))) if 2<=j<14 else c for j,c in enumerate(row)]\n"
      "  out.write('\\t'.join(row)+'\\n')\n";
  testing::writeFile(dir / "lee.py", script);
  std::string orden = std::string(SILABEO_PYTHON3) + " '" + (dir / "lee.py").string() + "' '" +
                      (dir / "historial.csv").string() + "' '" + (dir / "leido.txt").string() + "'";
  ASSERT_EQ(std::system(orden.c_str()), 0) << orden;
  EXPECT_EQ(celdas(testing::readFile(dir / "leido.txt")), kCampos);
}

TEST(Exportacion, LibreOfficeSetToSpanishFindsEveryFieldAndReadsTheSecondsAsNumbers) {
  if (std::string(SILABEO_SOFFICE).empty()) GTEST_SKIP() << "no soffice (scripts/setup installs libreoffice-calc-nogui)";
  testing::ScratchFolder dir;
  testing::writeFile(dir / "historial.csv", Historial::csv(historia()));
  // Read: ";" between fields, '"' around text, UTF-8, from line 1, Spanish (3082).
  // Written back: tabs, '"', UTF-8. A profile of its own, so no user's settings are touched.
  std::string orden = std::string(SILABEO_SOFFICE) + " --headless -env:UserInstallation=file://" +
                      (dir / "perfil").string() +
                      " --infilter=CSV:59,34,76,1,,3082 --convert-to 'csv:Text - txt - csv (StarCalc):9,34,76,1'"
                      " --outdir '" + (dir / "leido").string() + "' '" + (dir / "historial.csv").string() +
                      "' > /dev/null 2>&1";
  ASSERT_EQ(std::system(orden.c_str()), 0) << orden;
  std::string leido = testing::readFile(dir / "leido" / "historial.csv");
  ASSERT_FALSE(leido.empty()) << "LibreOffice wrote nothing";
  EXPECT_EQ(celdas(leido), kCampos) << leido;
}

}  // namespace
}  // namespace silabeo
