#include "wiki/wiki_templates.h"

#include "wiki/templates/template_text.h"

namespace plevorin {

WikiTemplates ReadWikiTemplates(const TemplateStore& store) {
  return {TemplateText(store, "table start"),
          TemplateText(store, "row start"),
          TemplateText(store, "cell actor start"),
          TemplateText(store, "cell actor end"),
          TemplateText(store, "cell role start"),
          TemplateText(store, "cell role end"),
          TemplateText(store, "cell quote start"),
          TemplateText(store, "cell quote end"),
          TemplateText(store, "row end"),
          TemplateText(store, "table end"),
          TemplateText(store, "header start"),
          TemplateText(store, "header end"),
          ReadLinkTemplates(store, kInternalLinkKind),
          ReadLinkTemplates(store, kExternalLinkKind)};
}

}  // namespace plevorin
