// SPDX-FileCopyrightText: 2026 Zorabin
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The captions of the calculator's input labels; messages about an input name it by these.
namespace caption {
inline constexpr char challengeRating[] = "CR";
inline constexpr char averageLevel[] = "Avg. Party Level";
inline constexpr char partySize[] = "Party Size";
inline constexpr char totalXp[] = "XP Earned (Total)";
inline constexpr char eachXp[] = "XP Earned (Each)";
} // namespace caption
