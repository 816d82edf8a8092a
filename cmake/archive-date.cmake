# SPDX-FileCopyrightText: 2026 Zorabin
# SPDX-License-Identifier: GPL-3.0-or-later
#
# In a source archive made by git archive, the commit's date (export-subst, see
# .gitattributes), so that a build of the unpacked archive, which has no git, stamps the
# same date as a build of the commit; in a clone, the placeholder.
set(TOLVARK_ARCHIVE_COMMIT_DATE "$Format:%ct$")
