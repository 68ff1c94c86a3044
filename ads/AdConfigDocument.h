#pragma once
// The two readers of the ad configuration document: direct "IDs" children of
// the root, in document order, each taking its attribute table in order.
#include <string>
#include <string_view>

namespace ZibAdSdk {

struct AdConfigRead {
  enum Outcome { Complete, MissingRequired, NotADocument } outcome = NotADocument;
  std::string detail;  // the missing attribute, or the parse error
  bool complete() const { return outcome == Complete; }
};

// Start-up reader: xmlURL into GameStartScript::xmlURL, switches and
// identifiers into AdIDs, stored as it goes; stops at the first missing
// required attribute. A document type declaration is rejected.
AdConfigRead ReadStartupDocument(std::string_view text);

// Full reader: every attribute of the full table into AdIDs and CorvaneAds,
// plus the preference mirrors; values are committed only when the whole
// document was read. A document type declaration is ignored.
AdConfigRead ReadFullDocument(std::string_view text);

}  // namespace ZibAdSdk
