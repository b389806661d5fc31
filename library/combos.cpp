/*
 * Fills four drop-down lists with display texts and the codes they stand for. Months, cycles and
 * phases come from the code itself, identity document kinds from the station's local database. A
 * change in the cycle list swaps the items of the phase lists of the same owner.
 */
#include "library/combos.h"

#include "db/local_database.h"

namespace vask {

cbomes::cbomes(Panel& panel, const QString& name, const QString& caption, Options options)
    : bccombobox(panel, panel.owner(), name, caption)
{
    std::vector<Item> meses;
    if (options.todos)
        meses.push_back({"(Todos)", "T"});
    for (int mes = 1; mes <= 12; ++mes)
        meses.push_back({monthName(mes), zeroPad(mes, 2)});
    if (options.cierre && !options.todos)
        meses.push_back({"Cierre", "13"});
    items(meses).wide(10);
    if (options.mescurrent)
        setValue(zeroPad(panel.session.today().month(), 2));
}

cbofase::cbofase(Panel& panel, const QString& name, const QString& caption)
    : bccombobox(panel, panel.owner(), name, caption)
{
    wide(14);
    setCiclo("G");
}

void cbofase::setCiclo(const QString& ciclo)
{
    if (ciclo == "G")
        items({{"Todas", "T"},
               {"Compromiso", "C"},
               {"Devengado", "D"},
               {"Girado", "G"},
               {"Pagado", "P"},
               {"Rendición", "R"}});
    else if (ciclo == "I")
        items({{"Todas", "T"}, {"Determinado", "D"}, {"Recaudado", "R"}});
    else
        items({{"Complementaria", "C"}});
    // The old choice cannot be kept, as one code means different phases: "D" is Devengado under
    // "G" but Determinado under "I".
    setValue(ciclo == "C" ? "C" : "T");
}

cbociclo::cbociclo(Panel& panel, const QString& name, const QString& caption)
    : bccombobox(panel, panel.owner(), name, caption)
{
    items({{"Gasto", "G"}, {"Ingreso", "I"}, {"Complementaria", "C"}}).wide(14).setValue("G");
    // The phase lists are looked up at each change, so they may be created after this one.
    // findChildren needs a class with its own meta-object, which cbofase lacks, hence the cast.
    onChange([this] {
        for (QComboBox* other : owner().findChildren<QComboBox*>())
            if (auto* fase = dynamic_cast<cbofase*>(other))
                fase->setCiclo(value().text());
    });
}

cbotipo_id::cbotipo_id(Panel& panel, const QString& name, const QString& caption)
    : bccombobox(panel, panel.owner(), name, caption)
{
    db::LocalDatabase local(panel.session.home);
    if (!local.hasTable("maestro_detalle"))
        return;
    std::vector<Item> tipos;
    // Table order decides the default, since the first row becomes the value.
    for (const Record& tipo :
         local.query("SELECT substr(cod_detalle, 1, 1) AS codigo, nombre FROM maestro_detalle "
                     "WHERE cod_maestro GLOB 'TIPO_ID*' ORDER BY rowid"))
        tipos.push_back({tipo["codigo"].text() + ' ' + tipo["nombre"].trimmed(), tipo["codigo"]});
    items(tipos).setValue(tipos.empty() ? Value() : tipos.front().code);
}

} // namespace vask
