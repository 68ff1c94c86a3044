#pragma once
// A parsed XML document as plain data: elements with their attributes and
// child elements in document order (text, comments and processing
// instructions are dropped). Entities from a document type declaration are
// never resolved; only the five predefined entities and character references
// are unescaped. An element that repeats an attribute name is not a document
// (checked in time linear in its attributes).
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace eng::xml {

struct XmlElement {
  std::string name;
  std::vector<std::pair<std::string, std::string>> attributes;
  std::vector<XmlElement> children;

  // The first attribute of that name, or null. Valid while the element lives.
  const std::string* Attribute(std::string_view attributeName) const;
};

// Deepest element nesting accepted (the root is depth 1); a deeper document
// is rejected, so outside text cannot exhaust the stack.
constexpr size_t kMaxXmlDepth = 256;

struct XmlParseOptions {
  // false: a document that carries a type declaration is rejected.
  // true: the declaration is accepted and ignored (nothing in it is used).
  bool allowDoctype = false;
};

struct XmlParseResult {
  std::optional<XmlElement> root;  // empty when the text is not a document
  std::string error;               // why, when root is empty
  bool ok() const { return root.has_value(); }
};

XmlParseResult ParseXml(std::string_view text, const XmlParseOptions& options = {});

}  // namespace eng::xml
