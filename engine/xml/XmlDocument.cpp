/*
 * Parses text with pugixml and copies the elements into a plain tree that does not depend on the
 * parser's document. ParseXml checks syntax, top-level nodes and depth in that order, then
 * converts, and fills either root or error. The depth check has to come before convert, which
 * recurses once per level.
 */
#include "engine/xml/XmlDocument.h"

#include <pugixml.hpp>

#include <algorithm>
#include <string_view>
#include <unordered_set>

namespace eng::xml {

const std::string* XmlElement::Attribute(std::string_view attributeName) const {
  for (const auto& [key, value] : attributes)
    if (key == attributeName) return &value;
  return nullptr;
}

namespace {

// Deepest element nesting below node (node itself is 1), without recursion.
size_t depthOf(const pugi::xml_node& node) {
  size_t depth = 1, deepest = 1;
  pugi::xml_node at = node.first_child();
  // `depth` belongs to the parent of `at`, so an element counts as depth + 1: if a holds b and c,
  // and c holds d, then b and c give 2 and d gives 3.
  while (at && at != node) {
    if (at.type() == pugi::node_element) deepest = std::max(deepest, depth + 1);
    if (at.first_child()) {
      ++depth;
      at = at.first_child();
      continue;
    }
    // Climbs to the nearest ancestor with a next sibling; stopping at node keeps the walk out of
    // node's own siblings.
    while (at != node && !at.next_sibling()) {
      at = at.parent();
      --depth;
    }
    if (at != node) at = at.next_sibling();
  }
  return deepest;
}

// True when a name appears twice; linear in the number of attributes.
bool repeatsAName(const std::vector<std::pair<std::string, std::string>>& attributes) {
  if (attributes.size() < 2) return false;
  // The views point into `attributes`, which must not change while the set is in use.
  std::unordered_set<std::string_view> seen;
  seen.reserve(attributes.size());
  for (const auto& [name, value] : attributes)
    if (!seen.insert(name).second) return true;
  return false;
}

// False when an element repeats an attribute name (not well-formed XML).
bool convert(const pugi::xml_node& node, XmlElement& e) {
  e.name = node.name();
  for (const pugi::xml_attribute& a : node.attributes()) e.attributes.emplace_back(a.name(), a.value());
  if (repeatsAName(e.attributes)) return false;
  for (const pugi::xml_node& child : node.children()) {
    if (child.type() != pugi::node_element) continue;
    // The new child's reference stays valid during the recursion, which adds only to the child's
    // own lists.
    if (!convert(child, e.children.emplace_back())) return false;
  }
  return true;
}

}  // namespace

XmlParseResult ParseXml(std::string_view text, const XmlParseOptions& options) {
  XmlParseResult result;
  pugi::xml_document doc;
  // parse_doctype only keeps the declaration as a node so it can be seen;
  // pugixml never expands entities declared in it.
  const unsigned flags = pugi::parse_default | pugi::parse_doctype;
  const pugi::xml_parse_result parsed = doc.load_buffer(text.data(), text.size(), flags, pugi::encoding_utf8);
  if (!parsed) {
    result.error = std::string(parsed.description()) + " at offset " + std::to_string(parsed.offset);
    return result;
  }
  pugi::xml_node root;
  for (const pugi::xml_node& child : doc.children()) {
    if (child.type() == pugi::node_doctype && !options.allowDoctype) {
      result.error = "document type declaration not allowed";
      return result;
    }
    if (child.type() == pugi::node_element) {
      // pugixml accepts several top-level elements, so a second one has to be caught here.
      if (root) {
        result.error = "more than one root element";
        return result;
      }
      root = child;
    }
  }
  if (!root) {
    result.error = "no root element";
    return result;
  }
  if (depthOf(root) > kMaxXmlDepth) {
    result.error = "elements nested deeper than " + std::to_string(kMaxXmlDepth);
    return result;
  }
  // Built apart from result, so a repeat found halfway leaves root empty.
  XmlElement converted;
  if (!convert(root, converted)) {
    result.error = "repeated attribute";
    return result;
  }
  result.root = std::move(converted);
  return result;
}

}  // namespace eng::xml
