// The engine's log: information and error lines, kept for tests and passed to the host.
#pragma once

#include <functional>
#include <string>
#include <vector>

namespace silabeo {

enum class LogLevel { Info, Error };

struct LogLine {
  LogLevel level;
  std::string text;
};

class Log {
 public:
  using Sink = std::function<void(const LogLine&)>;

  void info(std::string text) { write(LogLevel::Info, std::move(text)); }
  void error(std::string text) { write(LogLevel::Error, std::move(text)); }
  void write(LogLevel level, std::string text);

  void setSink(Sink sink) { sink_ = std::move(sink); }
  const std::vector<LogLine>& lines() const { return lines_; }
  bool contains(const std::string& text) const;
  int count(const std::string& text) const;
  void clear() { lines_.clear(); }

 private:
  // Enough for any test or transcript; older lines fall away so a long run stays small.
  static constexpr std::size_t kKeep = 20000;
  std::vector<LogLine> lines_;
  Sink sink_;
};

}  // namespace silabeo
