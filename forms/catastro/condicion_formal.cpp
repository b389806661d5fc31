/*
 * Builds a box that accepts S or N and falls back to a given value.
 */
#include "catastro/condicion_formal.h"

#include "ui/screen.h"

namespace vask {
namespace {

Cursor& condiciones(Panel& panel)
{
    // Several such boxes on one owner share this list; without the lookup each would create it
    // again.
    if (Cursor* made = panel.owner().cursors.findOwn("C_condicion"))
        return *made;
    Cursor& C_condicion = panel.localCursor("C_condicion", "condicion C(1), nombre C(50)");
    C_condicion.append({{"condicion", "S"}, {"nombre", "ES FORMAL"}});
    C_condicion.append({{"condicion", "N"}, {"nombre", "INFORMAL"}});
    return C_condicion;
}

} // namespace

bctextbox& campoFormal(Panel& panel, const QString& name, const QString& caption, const Value& otherwise)
{
    bctextbox& box = panel.field(name, caption).chars(1).upper();
    // The default is captured by value, because it is used long after this call has returned.
    return box.pickList("Es Formal", condiciones(panel), "condicion", "nombre").onLeave([&box, otherwise] {
        if (!box.listed())
            box.setValue(otherwise);
    });
}

} // namespace vask
