// The manual page installed with the package describes exactly the options that --help lists.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>

namespace {

std::string helpText() {
  std::string out;
  std::FILE* p = popen((std::string("'") + SILABEO_BINARY + "' --help 2>&1").c_str(), "r");
  if (p == nullptr) return out;
  char buf[4096];
  for (std::size_t n; (n = std::fread(buf, 1, sizeof buf, p)) > 0;) out.append(buf, n);
  pclose(p);
  return out;
}

std::set<std::string> matches(const std::string& text, const std::regex& pattern) {
  std::set<std::string> out;
  for (std::sregex_iterator it(text.begin(), text.end(), pattern), end; it != end; ++it) out.insert((*it)[1].str());
  return out;
}

TEST(Manual, DescribesEveryOptionOfTheHelpAndNoOther) {
  std::ifstream in(std::filesystem::path(SILABEO_SOURCE_DIR) / "packaging" / "silabeo.6.in");
  std::stringstream page;
  page << in.rdbuf();
  // In the page each option opens a .TP paragraph: ".B \-\-mute", ".BI \-\-scene " name"".
  std::string manual = std::regex_replace(page.str(), std::regex(R"(\\-)"), "-");
  std::set<std::string> described = matches(manual, std::regex(R"(\n\.TP\n\.BI? (--[a-z][a-z-]*))"));
  described.erase("--help");  // written as ".BR \-h ", " \-\-help"
  if (manual.find("\n.TP\n.BR -h \", \" --help") != std::string::npos) described.insert("--help");

  std::set<std::string> listed = matches(helpText(), std::regex(R"(\n +(?:-[a-z],)?(--[a-z][a-z-]*))"));
  ASSERT_GT(listed.size(), 5u) << "--help printed:\n" << helpText();
  for (const std::string& o : listed) EXPECT_TRUE(described.count(o)) << o << " is not in packaging/silabeo.6.in";
  for (const std::string& o : described) EXPECT_TRUE(listed.count(o)) << o << " is in the manual but not in --help";
}

}  // namespace
