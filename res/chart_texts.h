#pragma once

#include <string_view>

// The texts of the hit tables and the dispersion plot, UTF-8. The tables' column heads are
// the engines' (results/hit_tables.h), shared with the command line's TSV.
namespace chart_texts {

inline constexpr std::string_view kTablesTitle = "表記・所在の集計表";
inline constexpr std::string_view kFormsCaption = "表記ごとの件数";
inline constexpr std::string_view kLocationsCaption = "所在ごとの件数 (表記別)";
inline constexpr std::string_view kPlotTitle = "分布図";
inline constexpr std::string_view kNoHitsToShow = "KWIC か GREP の検索結果がありません.";

}  // namespace chart_texts
