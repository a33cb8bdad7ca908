// AddResult and the Alexa and link-popularity readers.
#include "search/metrics.h"

#include "search/markup.h"

namespace linkvane {

namespace {

std::string Quoted(std::string_view leadIn, std::string_view link) {
  return std::string(leadIn) + "\"" + std::string(link) + "\"...";
}

}  // namespace

bool IsValidFigure(std::string_view figure) {
  const std::string digits = KeepDigits(figure);
  if (digits.empty()) return false;
  const std::size_t first = digits.find_first_not_of('0');
  if (first == std::string::npos) return true;  // all zeros: the figure 0
  const std::string_view significant = std::string_view(digits).substr(first);
  constexpr std::string_view Bound = "2147483647";
  if (significant.size() != Bound.size()) return significant.size() < Bound.size();
  return significant <= Bound;
}

std::string CutLinkPopularity(const LinkPopularityProfile& profile, std::string_view page) {
  const std::string_view rest = DropThroughView(page, profile.startMarker);
  const char end[2] = {profile.endCharacter, '\0'};
  std::string figure(TextBeforeView(rest, std::string_view(end, 1)));
  return IsValidFigure(figure) ? figure : std::string("Unavailable");
}

AlexaInfo CutAlexaInfo(std::string_view page) {
  AlexaInfo info;

  // The rank stands between the globe picture and the label, one character before the label.
  const std::size_t label = FindFrom(AlexaLabelMarker, page, 1);
  std::string_view head = label > 2 ? page.substr(0, label - 2) : std::string_view{};
  head = TrimTextView(head);
  head = DropThroughView(head, AlexaGlobeMarker);
  info.alexaRank = TrimText(StripTags(head));
  if (info.alexaRank.empty()) info.alexaRank = "0";

  // The owner's address is written "user [at] host": walk back from the marker to the space
  // that starts the user part.
  const std::size_t marker = FindFrom(AlexaEmailMarker, page, 1);
  std::int64_t k = static_cast<std::int64_t>(marker) - 1;
  while (k > 0 && page[static_cast<std::size_t>(k) - 1] != ' ') --k;
  std::string_view rest = page;
  if (k > 0) rest.remove_prefix(static_cast<std::size_t>(k));
  info.ownerEmail = ReplaceAllNoCase(TextBeforeView(rest, "<"), AlexaEmailMarker, "@");
  return info;
}

AlexaInfo GetAlexaInfo(SearchContext& context, const std::string& link) {
  context.window.SetStatusText(Quoted("Getting Alexa ranking for ", link));
  context.window.ProcessPendingEvents();
  const std::string page = context.fetch(AlexaAddress(context.settings.hosts, link));
  return CutAlexaInfo(page);
}

std::string GetLinkPopularity(SearchContext& context, const LinkPopularityProfile& profile,
                              const std::string& link) {
  context.window.SetStatusText(Quoted(profile.statusLeadIn, link));
  context.window.ProcessPendingEvents();
  const std::string page = context.fetch(LinkPopularityAddress(profile, context.settings.hosts, link));
  return CutLinkPopularity(profile, page);
}

void AddResult(SearchContext& context, const std::string& link, const std::string& seRankText, TableId table,
               int engineCode) {
  // The handle, not an index: a sort handled while the figures are fetched moves the row.
  ResultTable& target = context.window.Table(table);
  const ResultTable::RowId row = target.AppendRow(link);
  target.AppendCell(row, seRankText);
  AlexaInfo alexa = GetAlexaInfo(context, link);
  // Look the table up again each time: only the handle is held across pending events.
  context.window.Table(table).AppendCell(row, std::move(alexa.ownerEmail));
  context.window.Table(table).AppendCell(row, std::move(alexa.alexaRank));
  context.window.Pause(context.settings.rowPauseMs);
  const LinkPopularityProfile& profile = LinkPopularityProfileFor(engineCode);
  context.window.Table(table).AppendCell(row, GetLinkPopularity(context, profile, link));
}

}  // namespace linkvane
