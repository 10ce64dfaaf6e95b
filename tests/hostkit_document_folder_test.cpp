// The desktop keeps the history as a text file in the data folder: whole writes replace it
// atomically, names never reach outside the folder, and a file that cannot be ours is set
// aside rather than read or overwritten.
#include <gtest/gtest.h>

#include "hosts/common/document_folder.h"
#include "scratch_folder.h"

namespace silabeo {
namespace {

using testing::ScratchFolder;

int logged(const Log& log, const std::string& piece) {
  int n = 0;
  for (const auto& line : log.lines()) n += line.text.find(piece) != std::string::npos ? 1 : 0;
  return n;
}

TEST(DocumentFolder, AWriteReplacesTheWholeDocumentAndLeavesNoTemporaryFile) {
  ScratchFolder folder;
  Log log;
  DocumentFolder docs(folder / "data", log);
  EXPECT_FALSE(docs.read("historial")) << "nothing stored yet";
  ASSERT_TRUE(docs.write("historial", "uno\n"));
  ASSERT_TRUE(docs.write("historial", "uno\ndos\n"));
  EXPECT_EQ(docs.read("historial"), "uno\ndos\n");
  EXPECT_EQ(testing::readFile(folder / "data/historial.txt"), "uno\ndos\n");
  EXPECT_FALSE(std::filesystem::exists(folder / "data/historial.txt.tmp"));
}

TEST(DocumentFolder, NamesThatCouldReachOutsideTheFolderAreRefused) {
  ScratchFolder folder;
  Log log;
  DocumentFolder docs(folder / "data", log);
  for (const char* name : {"../fuera", "a/b", "", ".oculto", "con espacio", "..", "C:x"}) {
    SCOPED_TRACE(name);
    EXPECT_FALSE(docs.write(name, "x"));
    EXPECT_EQ(docs.exportFile(name, "x"), "");
  }
  EXPECT_FALSE(std::filesystem::exists(folder / "fuera.txt"));
  EXPECT_GE(logged(log, "may be called"), 7);
}

TEST(DocumentFolder, AFileFarTooLargeIsSetAsideNotReadAndNotLost) {
  ScratchFolder folder;
  Log log;
  DocumentFolder docs(folder / "data", log);
  std::string huge(DocumentFolder::kMaxBytes + 1, 'x');
  testing::writeFile(folder / "data/historial.txt", huge);
  EXPECT_FALSE(docs.read("historial"));
  EXPECT_EQ(std::filesystem::file_size(folder / "data/historial.txt.bad"), huge.size());
  EXPECT_EQ(logged(log, "is far too large"), 1);
  ASSERT_TRUE(docs.write("historial", "nuevo\n"));
  EXPECT_EQ(docs.read("historial"), "nuevo\n");
}

TEST(DocumentFolder, AnExportIsAFileInTheFolderAndItsFullPathIsGiven) {
  ScratchFolder folder;
  Log log;
  DocumentFolder docs(folder / "data", log);
  std::string where = docs.exportFile("historial-2026-03-02.csv", "fecha,juego\n");
  ASSERT_FALSE(where.empty());
  EXPECT_TRUE(std::filesystem::path(where).is_absolute());
  EXPECT_EQ(std::filesystem::path(where), std::filesystem::absolute(folder / "data/historial-2026-03-02.csv"));
  EXPECT_EQ(testing::readFile(where), "fecha,juego\n");
}

}  // namespace
}  // namespace silabeo
