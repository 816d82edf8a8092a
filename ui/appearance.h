// SPDX-FileCopyrightText: 2026 Zorabin
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The look shared by both windows, one header a concern: the layout unit and the windows'
// set-up, the pictures, the fonts, the colours of the controls.
#include "appearance/fonts.h"
#include "appearance/pictures.h"
#include "appearance/styles.h"
#include "appearance/window.h"
