/*
 * Dialog with two modes, chosen by the motive of the norm. For a calendar it adds a line, a
 * tranche and its instalments, and sets the due dates of the property tax. For a prorogation the
 * user picks an approved norm, whose data fill the locked boxes, and its lines, tranches and
 * instalments are copied. Both modes change only the working cursors of the norm.
 */
#include "normas/dialogo_detalle.h"
#include "normas/normas_datos.h"
#include "prgs/rutinas.h"

namespace vask::normas {
namespace {

const QString tituloDeAviso = "Aviso de programa";
// The position gives the instalment and the length gives how many there are, so both fijarCuotas()
// and registrarCalendario() depend on this list.
const QStringList mesesDelPredial{"02", "05", "08", "11"};

/// Adds a year's calendar to the norm or, for a prorogation, a copy of the calendar that it affects.
class wq_ordenanza_det1_new final : public DialogoDeLinea {
public:
    explicit wq_ordenanza_det1_new(Opener entrada)
        : DialogoDeLinea(entrada, "wq_ordenanza_det1_new", Ofrece::TodoTributo)
    {
        mostrar(Column{Form{{Row{txtTributo, txtTributoNombre}},
                            {Row{spnAno, txtCuotas}},
                            {txtDescripcion},
                            {txtAfectada},
                            {Row{txtInicio, txtFin}}}});
        Permite_ayuda = true;
        txtTributo.onLeave([this] { fijarCuotas(); });
        // In a prorogation these values come from the affected norm, so they can be seen but not
        // typed.
        for (bctextbox* box : {&txtTributo, &txtCuotas, &txtDescripcion})
            box->setEnabled(!m_prorroga);
        for (bctextbox* box : {&txtAfectada, &txtInicio, &txtFin})
            box->setVisible(m_prorroga);
        // With txtTributo disabled in a prorogation, the focus goes to txtAfectada.
        focusFirstOf({txtTributo, txtAfectada});
    }

private:
    // The property tax has a fixed number of instalments, 4 by the list above, so the box is
    // filled and locked. For other tributes it is open and keeps the number it had.
    void fijarCuotas()
    {
        const bool predial = txtTributo.value() == impuestoPredial;
        txtCuotas.setEnabled(!predial);
        if (predial)
            txtCuotas.setValue(mesesDelPredial.size());
    }

    db::Result leer(const db::Query& query) { return connection.query(query.sql, query.parameters); }

    void mostrarAfectada()
    {
        if (txtAfectada.isEmpty())
            return;
        const auto afectada = cabecera(connection, txtAfectada.value());
        // A norm that is not found, is not approved or has no lines gives the same empty result,
        // and the block below then clears the choice.
        const db::Result suyas =
            afectada && (*afectada)["estado"] == aprobada ? leer(lineas(txtAfectada.value())) : db::Result();
        if (suyas.isEmpty()) {
            txtAfectada.clear();
            txtTributo.setValue(0);
            spnAno.setValue(0);
            return;
        }
        // The boxes show the first line and the first tranche only, while registra_prorroga()
        // copies them all.
        txtTributo.setValue(suyas[0]["tributo"]);
        spnAno.setValue(suyas[0]["ano_aplicacion"]);
        const db::Result susTramos = leer(tramos(txtAfectada.value()));
        txtCuotas.setValue(susTramos.isEmpty() ? 0 : susTramos[0]["numero_cuotas"]);
        txtDescripcion.setValue(susTramos.isEmpty() ? Value() : susTramos[0]["descripcion"]);
    }

    bool validar() override
    {
        if (!validarLinea(tituloDeAviso))
            return false;
        // The three extra boxes are hidden for a calendar, so they are demanded only in a
        // prorogation.
        return !m_prorroga ||
               !refuse(Message::Question,
                       {{txtAfectada.isEmpty(), "Debe Ingresar la Ordenanza al Que Hace Referencia...",
                         txtAfectada},
                        {txtInicio.isEmpty(), "Debe Ingresar la fecha de inicio de vigencia...", txtInicio},
                        {txtFin.isEmpty(), "Debe Ingresar la fecha de fin vigencia...", txtFin}},
                       tituloDeAviso);
    }

    void registrar() override { m_prorroga ? registra_prorroga() : registrarCalendario(); }

    void registrarCalendario()
    {
        const int ano = spnAno.integer();
        // Looks for a clash by year, without regard to the tribute, first in the database and then
        // among the lines of this norm. Only pending and approved calendars count, so a rejected
        // one does not block its year.
        if (refuse(Message::Information,
                   {{hayCalendario(connection, ano, pendiente),
                     "Se ha encontrado Calendario Inicial de este año, en estado pendiente...Verifique!!!"},
                    {hayCalendario(connection, ano, aprobada),
                     "Se ha encontrado Calendario Inicial de este año, en estado aprobado...Verifique!!!"},
                    {bool(norma.lineas.find({{"ano_aplicacion", ano}})),
                     "Ya se encuentra registrado un calendario con el año de aplicación seleccionado..."}},
                   "Aviso del Sistema"))
            return;
        // The line is added first because the tranche is built on it. The returned record then
        // serves as the filter that finds the instalments of this tranche alone.
        const Record tramo =
            norma.agregarTramo(norma.agregarLinea(linea()), txtDescripcion.text(), txtCuotas.value().toInt());
        if (txtTributo.value() != impuestoPredial)
            return;
        // Instalments count from 1 and the list from 0: number 1 takes month 02 and number 4 takes
        // 11. A number outside 1 to 4 would read past the list.
        for (const CursorRow& cuota : norma.cuotas.rowsWhere(tramo))
            cuota.set(
                "fecha_vencimiento",
                Ultimo_dia_habil_x_Mes(QString::number(ano), mesesDelPredial[cuota["cuota"].toInt() - 1]));
    }

    /// The copies keep their due dates, which the clerk then retypes in the entry screen.
    void registra_prorroga()
    {
        // Read first, so that a failure leaves no half copy.
        const Value afectada = txtAfectada.value();
        const db::Result susLineas = leer(lineas(afectada));
        const db::Result susTramos = leer(tramos(afectada));
        const db::Result susCuotas = leer(cuotas(afectada));

        for (const Record& suya : susLineas) {
            // A line that the norm already has is reused, so repeating the action makes no
            // duplicates. A new copy drops the rate and the dates of the TIM.
            CursorRow propia = norma.lineas.find(suya.only(claveDeLinea));
            if (!propia)
                propia = norma.lineas.appendFrom(
                    suya.with({{"tim", 0}, {"fecha_inicio_tim", {}}, {"fecha_fin_tim", {}}}));
            propia.set("ordenanza2", afectada);
        }
        const Record descripcion{{"descripcion", txtDescripcion.text()}};
        for (const Record& suyo : susTramos) {
            // A tranche already present takes the description and the number of instalments from
            // the boxes. A copied one takes the description but keeps its own number.
            if (const CursorRow propio = norma.tramos.find(suyo.only(claveDeTramo)))
                propio.set(descripcion.with({{"numero_cuotas", txtCuotas.value()}}));
            else
                norma.tramos.appendFrom(suyo.with(descripcion));
        }
        // Instalments already in the norm are left alone, which preserves due dates that were
        // retyped. The new ones receive the validity dates typed here.
        for (const Record& suya : susCuotas)
            if (!norma.cuotas.find(suya.only(claveDeTramo + QStringList{"ordenanza_cuota"})))
                norma.cuotas.appendFrom(
                    suya.with({{"fecha_inicio", txtInicio.date()}, {"fecha_fin", txtFin.date()}}));
        norma.cuotas.first();
    }

    // Taken once at opening, and it fixes the mode of the dialog for as long as it is open.
    const bool m_prorroga = norma.motivo() == Motivo::Prorroga;

    bctextbox& txtCuotas = field("txtCuotas", "Numero Cuotas").digits(2).setValue(0);
    bctextbox& txtDescripcion = field("txtDescripcion", "Descripción").chars(150).upper();
    // Passes a null year because here the year is not known beforehand: it is filled in from the
    // norm that the user chooses.
    bctextbox& txtAfectada =
        campoAfectada("Ordenanza Afectada", [] { return Value(); }).zeroPadded().onLeave([this] {
            mostrarAfectada();
        });
    bctextbox& txtInicio = field("txtInicio", "F. Inicio de Vigencia").dateOnly();
    bctextbox& txtFin = field("txtFin", "F. Fin de Vigencia").dateOnly();
};

} // namespace

void abrir_wq_ordenanza_det1_new(Opener entrada)
{
    openModeless<wq_ordenanza_det1_new>(entrada);
}

} // namespace vask::normas
