#pragma once

#include "ui/screen.h"

// Drop-down lists with fixed contents. Each is made with `new` and then belongs to its panel.

namespace vask {

/// The months, "01" to "12".
class cbomes : public bccombobox {
public:
    struct Options {
        bool todos;      ///< begins with "(Todos)", code "T"
        bool cierre;     ///< without `todos`, ends with "Cierre", code "13"
        bool mescurrent; ///< starts at today's month
    };
    cbomes(Panel& panel, const QString& name, const QString& caption, Options options = {});
};

/// The phases of an accounting cycle.
class cbofase : public bccombobox {
public:
    cbofase(Panel& panel, const QString& name, const QString& caption);
    void setCiclo(const QString& ciclo);
};

/// The accounting cycles. Every cbofase of the screen follows it.
class cbociclo : public bccombobox {
public:
    cbociclo(Panel& panel, const QString& name, const QString& caption);
};

/// The kinds of identity document of the local table `maestro_detalle`; empty without that table.
class cbotipo_id : public bccombobox {
public:
    cbotipo_id(Panel& panel, const QString& name, const QString& caption);
};

} // namespace vask
