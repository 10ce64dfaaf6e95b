/*
 * Runs the records on an SQLite database built from the page's image and hands the whole image
 * back after each change it accepts. open() comes first, as the record methods go through db_,
 * which is null until then.
 */
#include "hosts/web/web_records.h"

#include "hosts/web/page_calls.h"

namespace silabeo {

void WebRecords::open(const std::string& image) {
  if (db_) return;
  db_ = std::make_unique<SqliteRecords>(SqliteRecords::FromImage{}, image, log_);
  if (db_->refusedImage()) {
    char why[256] = {0};
    if (silabeo_page_records_set_aside(why, sizeof why) == 0)
      log_.error(std::string("WebRecords: the unreadable records could not be set aside (") + why +
                 "); they stay until the next game is stored");
  }
}

std::optional<ChildId> WebRecords::addChild(const std::string& picture, const std::string& name) {
  auto id = db_->addChild(picture, name);
  kept(id.has_value());
  return id;
}

// Returns whether the database took the change, even when the page refuses the image. A call that
// goes well leaves keeping_ alone: stored() brings that result later.
bool WebRecords::kept(bool changed) {
  if (!changed) return false;
  std::string bytes = db_->image();
  char why[256] = {0};
  // An empty image never reaches the page, so it cannot replace the one stored there.
  if (bytes.empty() || silabeo_page_records_keep(reinterpret_cast<const unsigned char*>(bytes.data()),
                                                 static_cast<int>(bytes.size()), why, sizeof why) == 0) {
    log_.error(std::string("WebRecords: the records cannot be kept in the browser's storage (") +
               (bytes.empty() ? "no image" : why) + "); this visit goes on with them");
    // The page says why once the call is over (full or refused); until then, refused.
    keeping_ = bytes.empty() ? Keeping::Failed : Keeping::Refused;
  }
  return true;
}

}  // namespace silabeo
