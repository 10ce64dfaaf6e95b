// The host's documents service: small text documents kept on the device by name, files
// handed to the grown-up, and the children's records.
#pragma once

#include <optional>
#include <string>

#include "engine/child_records.h"

namespace silabeo {

// How the device's storage took the last thing the host was given to keep of one kind.
enum class Keeping {
  Kept,     // stored (or nothing was given yet)
  Refused,  // the device lets nothing be stored here (a browser's private window, site data blocked)
  Full,     // no space left
  Failed,   // another fault of the storage
};

// What the grown-ups are told was not kept: the children's records and the own voices.
struct StorageState {
  Keeping records = Keeping::Kept;
  Keeping voices = Keeping::Kept;
};

class Documents {
 public:
  virtual ~Documents() = default;

  // A write replaces the whole document atomically: a failure leaves the old one. nullopt: none.
  virtual std::optional<std::string> readDocument(const std::string& name) = 0;
  virtual bool writeDocument(const std::string& name, const std::string& text) = 0;
  // Hands the grown-up a file (a CSV export): a file in the data folder, a download in a
  // browser. Says where it went, for the screen; empty when it could not be done.
  virtual std::string exportFile(const std::string& name, const std::string& text) = 0;
  // What each child did; none on a host that keeps no records (then the history stays in
  // its text document).
  virtual ChildRecords* childRecords() { return nullptr; }
  // How the last write of the records and of an own voice went. A host that learns of a
  // refusal only after the call (a browser's storage) says so here; the game goes on with
  // what it holds in memory.
  virtual StorageState storageState() { return {}; }
};

// Nothing is stored: no document, every write and export refused, no records.
class NoDocuments final : public Documents {
 public:
  std::optional<std::string> readDocument(const std::string& name) override {
    (void)name;
    return std::nullopt;
  }
  bool writeDocument(const std::string& name, const std::string& text) override {
    (void)name;
    (void)text;
    return false;
  }
  std::string exportFile(const std::string& name, const std::string& text) override {
    (void)name;
    (void)text;
    return "";
  }
};

}  // namespace silabeo
