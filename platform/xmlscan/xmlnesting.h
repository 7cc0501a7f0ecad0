#pragma once
//------------------------------------------------------------------------------
//  PlatformXml::NestingDepth
//
//  How deeply the document parser nests elements when it parses a text, found
//  without recursion. The parser recurses once per level, so a text nested
//  deeper than the stack can hold must be refused before it is parsed.
//
//  The scan steps through the text as the parser does when it reads UTF-8
//  with white space condensed: a multi-byte lead byte in text or in an
//  attribute value steps over its whole sequence (whatever bytes follow),
//  entities are stepped over as the parser decodes them, comments, CDATA
//  sections, declarations and other "<!" or "<?" constructs end where the
//  parser ends them, and the scan stops where the parser stops at an error.
//  The text must be followed by at least four zero bytes: a lead byte at its
//  end steps up to three bytes past it, as the parser's does.
//
//  The parser checks each attribute of a tag against all before it, so a
//  tag of very many attributes costs time by their square; the scan stops
//  at the first tag with more than MaxAttributes.
//------------------------------------------------------------------------------

namespace PlatformXml
{
/// the most attributes a tag may have
const int MaxAttributes = 1000;
/// what NestingDepth gives for a text with a tag of more than MaxAttributes attributes
const int TooManyAttributes = -1;

/// the deepest level of elements the parser makes of a zero-terminated text, counted up to limit + 1;
/// TooManyAttributes when the parser would reach a tag of more than MaxAttributes attributes
int NestingDepth(const char* text, int limit);
} // namespace PlatformXml
