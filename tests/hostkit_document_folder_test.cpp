// The desktop keeps the history as a text file in the data folder: whole writes replace it
// atomically, names never reach outside the folder, and a file that cannot be ours is set
// aside rather than read or overwritten.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include "hosts/common/document_folder.h"
#include "hosts/common/set_aside.h"
#include "scratch_folder.h"

namespace silabeo {
namespace {

using testing::ScratchFolder;

// A line counts once however often `piece` occurs in it, so comparing the result with 1 asks that
// something was said on exactly one line.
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
  // Both writes are over by now, so any other name found here would be a temporary file that was
  // neither renamed nor removed.
  for (const auto& e : std::filesystem::directory_iterator(folder / "data"))
    EXPECT_EQ(e.path().filename(), "historial.txt");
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
  // From inside "data", "../fuera" with the document ending would land one level up, so that is
  // where a leak is looked for.
  EXPECT_FALSE(std::filesystem::exists(folder / "fuera.txt"));
  // Seven names are each tried by write and by exportFile; seven lines are the least expected, so
  // more than one line for a name is no failure.
  EXPECT_GE(logged(log, "may be called"), 7);
}

TEST(DocumentFolder, AFileFarTooLargeIsSetAsideNotReadAndNotLost) {
  ScratchFolder folder;
  Log log;
  DocumentFolder docs(folder / "data", log);
  // One byte over the limit, so the bound itself is tested and not just some enormous size.
  std::string huge(DocumentFolder::kMaxBytes + 1, 'x');
  testing::writeFile(folder / "data/historial.txt", huge);
  EXPECT_FALSE(docs.read("historial"));
  auto kept = SetAside::copies(folder / "data/historial.txt");
  ASSERT_EQ(kept.size(), 1u);
  // The full size shows that the file was moved aside whole, not cut at the limit.
  EXPECT_EQ(std::filesystem::file_size(kept[0]), huge.size());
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

TEST(DocumentFolder, AnExportInTheSameMinuteGetsASuffixAndNeverReplacesAnother) {
  ScratchFolder folder;
  Log log;
  DocumentFolder docs(folder / "data", log);
  const std::string name = "historial-2026-03-02-1015.csv";
  std::vector<std::string> where;
  // The same name is asked for three times: the first export gets it as it is, and the later ones
  // get -2 and -3 before the extension, so the file still ends in .csv.
  for (const char* text : {"primera\n", "segunda\n", "tercera\n"}) where.push_back(docs.exportFile(name, text));
  EXPECT_EQ(where[0], std::filesystem::absolute(folder / "data" / name).string());
  EXPECT_EQ(where[1], std::filesystem::absolute(folder / "data/historial-2026-03-02-1015-2.csv").string());
  EXPECT_EQ(where[2], std::filesystem::absolute(folder / "data/historial-2026-03-02-1015-3.csv").string());
  // The files are read only after all three exports, so a later one that overwrote an earlier one
  // would show.
  EXPECT_EQ(testing::readFile(where[0]), "primera\n");
  EXPECT_EQ(testing::readFile(where[1]), "segunda\n");
  EXPECT_EQ(testing::readFile(where[2]), "tercera\n");
}

// Every copy of a document set aside is kept as the settings' are: under its own time-stamped
// name, the newest five, whatever was wrong with it.
TEST(DocumentFolder, EverySetAsideCopyIsKeptUnderItsOwnNameTheNewestFive) {
  ScratchFolder folder;
  Log log;
  DocumentFolder docs(folder / "data", log);
  std::filesystem::path file = folder / "data/historial_aparte.txt";
  // mkfifo does not make missing parent folders, so "data" has to exist first.
  std::filesystem::create_directories(file.parent_path());
  // Seven rounds are two more than are kept. mkfifo fails when its path is taken, so each round
  // also proves that the read before it moved the last pipe away.
  for (int i = 0; i < 7; ++i) {
    ASSERT_EQ(mkfifo(file.c_str(), 0600), 0) << "a pipe in the document's place";
    EXPECT_FALSE(docs.read("historial_aparte"));
  }
  EXPECT_EQ(SetAside::copies(file).size(), SetAside::kKept);
  EXPECT_EQ(logged(log, "is a pipe"), 7);
  // symlink_status looks at the entry itself without following it, so even a link pointing nowhere
  // would count as left behind.
  EXPECT_FALSE(std::filesystem::exists(std::filesystem::symlink_status(file)));
}

TEST(DocumentFolder, AByteOrderMarkInFrontIsNoPartOfTheText) {
  ScratchFolder folder;
  Log log;
  DocumentFolder docs(folder / "data", log);
  // The literal is split after the mark because a hex escape takes in every hex digit that
  // follows: joined up, the "1" would become part of \xBF.
  testing::writeFile(folder / "data/historial.txt", "\xEF\xBB\xBF" "1\tx\n");
  EXPECT_EQ(docs.read("historial"), "1\tx\n");
}

}  // namespace
}  // namespace silabeo
