/*
 * Reads a render's templates from the store: ReadPieces fetches twelve pieces plus both link
 * kinds, the cast variant prefers "cast " keys, and the list variant reads the cast list items if
 * present.
 */
#include "wiki/wiki_templates.h"

#include "wiki/templates/template_text.h"

namespace plevorin {
namespace {

// Reads each piece through `text`(key).
template <typename Text>
WikiTemplates ReadPieces(const TemplateStore& store, Text text) {
  // The keys come in the order of WikiTemplates' fields, which this aggregate initialisation
  // relies on.
  return {text("table start"),
          text("row start"),
          text("cell actor start"),
          text("cell actor end"),
          text("cell role start"),
          text("cell role end"),
          text("cell quote start"),
          text("cell quote end"),
          text("row end"),
          text("table end"),
          text("header start"),
          text("header end"),
          ReadLinkTemplates(store, kInternalLinkKind),
          ReadLinkTemplates(store, kExternalLinkKind)};
}

}  // namespace

WikiTemplates ReadWikiTemplates(const TemplateStore& store) {
  return ReadPieces(store, [&](std::string_view key) { return TemplateText(store, key); });
}

WikiTemplates ReadCastWikiTemplates(const TemplateStore& store) {
  return ReadPieces(store, [&](std::string_view key) {
    std::string castKey(kCastKeyPrefix);
    castKey += key;
    // With the wikitable preset, "cast table start" matches "Cast table start" and adds the Quote
    // column, while other keys fall back to their plain rows.
    return TemplateText(store,
                        FindTemplateRow(store, castKey) != 0 ? std::string_view(castKey) : key);
  });
}

std::optional<CastListTemplates> ReadCastListTemplates(const TemplateStore& store) {
  if (FindTemplateRow(store, "cast list item") == 0) return std::nullopt;
  return CastListTemplates{TemplateText(store, "cast list item"),
                           TemplateText(store, "cast list item without role")};
}

}  // namespace plevorin
