#pragma once

#include "ui/screen.h"

namespace vask {

struct PickList {
    QString title;
    Cursor& cursor;
    QString code;
    QString description;
    /// In place of the cursor's own filter, while the list is open.
    Cursor::Predicate filter = {};
    bool searchInCode = false;
};

/// Answers the chosen code, or an empty text. The cursor gets its filter and order back and stays on the row
/// last highlighted, so that the caller can read more of it.
QString ayuda(Opener opener, const PickList& list);

struct SqlPickList {
    QString title;
    QString code;
    QString description;
    QString alias;
    db::Query query;
    bool searchInCode = false;
};

/// The same over the result of a query. wq_ayuda_sql answers the code, wq_ayuda_ora the description.
QString wq_ayuda_sql(Opener opener, const SqlPickList& list);
QString wq_ayuda_ora(Opener opener, const SqlPickList& list);

} // namespace vask
