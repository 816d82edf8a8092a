// SPDX-FileCopyrightText: 2026 Zorabin
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "award/calculate_command.h"

#include <QString>

// What the user is told when a calculation cannot be finished, and where to mend it.
struct InputErrorReport {
    award::Field field; // the text box that needs mending
    QString message;
};

// The message names the field by its caption and shows numbers with the user's
// decimal separator. `shareShown`: XP Earned (Each) holds a text, which a failure after
// the new total is written leaves beside it.
InputErrorReport reportFor(award::InputErrorCause cause, const QString& decimalSeparator,
                           bool shareShown);

// For a failure that no input explains.
QString unexpectedFailureMessage();
