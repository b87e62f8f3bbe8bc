#pragma once
// The subframe pieces of one window from the six outline measures its
// fixture-type plug-in gives (mm): fixed allowances per supplier product.
#include <string>
#include <vector>

namespace regoleTevo {

// The products cut from stock bars.
bool codiceABarre(const std::string& codice);

// Appends to pezzi[j] (one list per code, already there) what code j needs
// for one window, volte times: "TeVo128" the lengths outline[4] + 30,
// outline[5] + 30, outline[3] + 60; "TeVo45", with the fourth side, outline[2]
// + 60; "SE40" the count 6 (4 without the fourth side); "SI40" the count 2.
// Each outline value loses its fraction first. An outline that is too short
// or holds a value at positions 2 to 5 that is not a length (NaN, infinite,
// negative, beyond the int range) gives nothing, and so does volte below 1.
void aggiungiPezzi(const std::vector<float>& ingombro, const std::vector<std::string>& codici,
                   int quartoLato, int volte, std::vector<std::vector<int>>& pezzi);

}  // namespace regoleTevo
