/*
 * Feeds short and very large texts to the XML parser and checks the resulting tree, the refusal of
 * malformed input, and the limits on entities, nesting and attribute lookup. A result carries
 * either a root element or an error, so tests assert ok() before they follow the root pointer.
 */
#include "engine/xml/XmlDocument.h"

#include <gtest/gtest.h>

#include <chrono>
#include <string>

using eng::xml::ParseXml;

TEST(XmlDocument, KeepsElementsAndAttributesInDocumentOrder) {
  const auto r = ParseXml("<?xml version=\"1.0\"?><!-- c --><root><b z=\"1\" a=\"2\"/>text<a><c/></a><b/></root>");
  ASSERT_TRUE(r.ok()) << r.error;
  ASSERT_EQ(r.root->name, "root");
  ASSERT_EQ(r.root->children.size(), 3u);
  // z was written before a, so order of writing is kept, not alphabetical order. The loose text
  // between the elements does not count as a child.
  EXPECT_EQ(r.root->children[0].attributes[0].first, "z");
  EXPECT_EQ(*r.root->children[0].Attribute("a"), "2");
  EXPECT_EQ(r.root->children[0].Attribute("missing"), nullptr);
  EXPECT_EQ(r.root->children[1].children[0].name, "c");
}

TEST(XmlDocument, RejectsMalformedText) {
  // In turn: nothing at all, no element, a wrong closing tag, an unclosed quote, two roots, and a
  // repeated attribute.
  for (const char* text : {"", "plain text", "<a><b></a>", "<a x=\"1></a>", "<a/><b/>", "<a x=\"1\" x=\"2\"/>"})
    EXPECT_FALSE(ParseXml(text).ok()) << text;
}

TEST(XmlDocument, DoctypeIsRejectedOrIgnoredButNeverExpanded) {
  const char* text = "<!DOCTYPE r [<!ENTITY e \"boom\"><!ENTITY big \"&e;&e;&e;\">]><r v=\"&big;&amp;\"/>";
  EXPECT_FALSE(ParseXml(text).ok());
  const auto r = ParseXml(text, {.allowDoctype = true});
  ASSERT_TRUE(r.ok()) << r.error;
  // The declared entity stays as literal text, while the built-in &amp; still becomes an
  // ampersand.
  EXPECT_EQ(*r.root->Attribute("v"), "&big;&");
}

TEST(XmlDocument, ExternalEntitiesAreNotFetched) {
  const auto r = ParseXml("<!DOCTYPE r [<!ENTITY x SYSTEM \"file:///etc/passwd\">]><r v=\"&x;\"/>", {.allowDoctype = true});
  ASSERT_TRUE(r.ok());
  EXPECT_EQ(*r.root->Attribute("v"), "&x;");
}

TEST(XmlDocument, NestingIsCappedSoADeepDocumentCannotExhaustTheStack) {
  auto nested = [](size_t depth) {
    std::string text;
    for (size_t i = 0; i < depth; ++i) text += "<a>";
    for (size_t i = 0; i < depth; ++i) text += "</a>";
    return text;
  };
  // Exactly the maximum depth is still accepted.
  EXPECT_TRUE(ParseXml(nested(eng::xml::kMaxXmlDepth)).ok());
  const auto deep = ParseXml(nested(300000));  // about the size of a 1 MiB download
  EXPECT_FALSE(deep.ok());
  // The message is checked too, so a refusal for some other reason would not pass as the depth
  // limit at work.
  EXPECT_NE(deep.error.find("nested"), std::string::npos) << deep.error;
}

TEST(XmlDocument, RepeatedAttributesAreFoundInLinearTime) {
  // About a 1 MiB download: one element with 60,000 distinct attributes, then
  // the same with the first name repeated at its end.
  std::string many = "<r><IDs";
  for (int i = 0; i < 60000; ++i) many += " a" + std::to_string(i) + "=\"1\"";
  // Must be built before the closing text is appended to many, since it needs the still open
  // element.
  const std::string repeated = many + " a0=\"2\"/></r>";
  many += "/></r>";
  // The clock covers both parses, so a slow search in either one fails the limit.
  const auto start = std::chrono::steady_clock::now();
  const auto r = ParseXml(many);
  const auto twice = ParseXml(repeated);
  const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  ASSERT_TRUE(r.ok()) << r.error;
  EXPECT_EQ(r.root->children[0].attributes.size(), 60000u);
  EXPECT_FALSE(twice.ok());
  EXPECT_EQ(twice.error, "repeated attribute");
  EXPECT_LT(seconds, 2.0) << "a pairwise search takes several seconds here";
}
