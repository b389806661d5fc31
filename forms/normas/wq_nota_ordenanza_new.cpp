/*
 * Edits one norm in a set of working cursors that belong to norma: the header, its lines,
 * tranches, instalments and block sides. A new norm begins with a pending header row, and a stored
 * one is copied in with all its details. The motive decides which of three panels is visible, and
 * the dialogs opened from the grid menus add the details. Saving checks the cursors, writes them
 * in one transaction and hands the id back to the caller of the modal screen.
 */
#include "normas/wq_nota_ordenanza_new.h"

#include "normas/dialogo_detalle.h"
#include "normas/grabacion_datos.h"
#include "normas/normas_datos.h"

namespace vask::normas {
namespace {

/// One norm: its motive, and the details that the dialogs of that motive add to it.
class wq_nota_ordenanza_new final : public sform {
public:
    wq_nota_ordenanza_new(Opener opener, const std::optional<Record>& cabecera)
        : sform(opener, "wq_nota_ordenanza_new", "Detalle de Notas Ingresadas")
    {
        Column{
            Form{{Row{txtTipo_Ordenanza, dato("txtOrdenanza_descripcion", {}, "nombre_tipo_ordenanza"),
                      dato("txtSec_nota", "Nota", "ordenanza").blankWhenZero(),
                      dato("txtEstado", "Estado", "estado"),
                      dato("txtEstado_envio", "Estado de Envío", "estado_envio")}},
                 {Row{dato("txtCod_doc", "Cod. Doc.", "cod_doc"),
                      dato("txtCod_doc_desc", {}, "nombre_cod_doc"),
                      dato("txtNum_doc", "No. Documento", "num_doc"),
                      dato("txtFecha_doc", "Fecha Publicación", "fecha_publicacion")}},
                 {memo("edtNotas", "Notas", {norma.cur_nota, "nota"}).lines(2).displayOnly()}},
            CntOrd_INI.holding(Row{
                grdTributos_INI,
                Column{grdCuotas_INI, Row{vigencia("txtFecha_inicio", "F.Inicio de Vigencia", "fecha_inicio"),
                                          vigencia("txtFecha_fin", "F.Fin de Vigencia", "fecha_fin")}}}),
            CntOrd_otro.holding(Column{Row{grdTributos_otro, grdTramos},
                                       pages("pgfTramo")
                                           .add("pagCuotas", "&Cuotas Generadas", grdCuotas_otro)
                                           .add("pagCuadras", "Cuadras &Afectadas", grdCuadras)}),
            Cnt_TIM.holding(grdTributos_TIM), Row{Stretch{}, cmdsave, cmdrestore, ComSalir}}
            .attachTo(this);
        cabecera ? cargar_data(*cabecera) : empezarNueva();
    }

private:
    // The boxes are bound to cur_nota, so it needs a row before anything can be typed.
    void empezarNueva()
    {
        norma.cur_nota.append(
            {{"estado", pendiente}, {"estado_envio", pendiente}, {"fecha_registro", session.today()}});
        // Room for the largest panel, so that the window keeps still when the motive changes.
        resize(1120, 530);
    }

    void cargar_data(const Record& cabecera)
    {
        // The header goes in first, because the queries below need the norm's id and no other
        // cursor has been filled by then.
        norma.cur_nota.appendFrom(cabecera);
        cargar(norma.lineas, "Ordenanza_tributo", lineas(norma.id()));
        cargar(norma.tramos, "Ordenanza_tramo", tramos(norma.id()));
        cargar(norma.cuotas, "Ordenanza_cuota", cuotas(norma.id()));
        cargar(norma.lados, "Ordenanza_cuadra_lado", lados(norma.id()));

        // The stored details were entered for this motive, and another one would leave them under
        // a panel they were not made for.
        txtTipo_Ordenanza.setEnabled(false);
        mostrarPanel();
        // Calendars and prorogations share this grid and its date column. Only the heading tells
        // the user that the date is the extended one.
        if (norma.motivo() == Motivo::Prorroga)
            grdCuotas_INI.setHeader("fecha_vencimiento", "Fecha Prorrogado");
    }

    // Reads a table into a cursor of its own and copies the rows to the working cursor. For
    // Ordenanza_tramo the reading cursor is registered as COrdenanza_tramo. accept() then makes
    // the copied rows the starting point, so they do not count as changes made by the user.
    void cargar(Cursor& detalle, const QString& tabla, db::Query query)
    {
        Cursor& leido = crear_cursoradapter('C' + tabla, tabla);
        cargar_cursoradapter(leido, std::move(query));
        detalle.appendFrom(leido);
        detalle.accept();
        detalle.first();
    }

    // Points m_panel at the panel of the motive, and the visibility rule set in panel() does the
    // rest. Without a known motive it returns early and the previous panel remains, so m_panel is
    // never null.
    void mostrarPanel()
    {
        switch (norma.motivo()) {
        case Motivo::Calendario:
        case Motivo::Prorroga:
            m_panel = &CntOrd_INI;
            break;
        case Motivo::Amnistia:
        case Motivo::Descuento:
            m_panel = &CntOrd_otro;
            break;
        case Motivo::Tasa:
            m_panel = &Cnt_TIM;
            break;
        default:
            return;
        }
        // Needed because validarMotivo() may have disabled this same panel on an earlier attempt.
        m_panel->setEnabled(true);
    }

    // Runs when the user leaves the motive box. Every motive except a calendar requires that some
    // calendar be stored, of whatever year and state, so in an empty database a discount is turned
    // away until a calendar has been saved. The database is not asked when the box is empty or the
    // motive is a calendar.
    void validarMotivo()
    {
        if (!txtTipo_Ordenanza.isEmpty() && norma.motivo() != Motivo::Calendario &&
            !hayCalendario(connection)) {
            txtTipo_Ordenanza.clear();
            m_panel->setEnabled(false);
            say.show({"Debe Ingresar el Calendario Inicial...", Message::Question, avisoDePrograma});
        }
        mostrarPanel();
        if (!txtTipo_Ordenanza.listed())
            txtTipo_Ordenanza.clear();
        // Comes last so that the name agrees with the box after either of the clearings above.
        norma.cur_nota.set("nombre_tipo_ordenanza", txtTipo_Ordenanza.description());
    }

    // Details need a motive, which decides what they are, and an approved norm takes no more of
    // them.
    bool admiteDetalle() const { return !txtTipo_Ordenanza.isEmpty() && !norma.estaAprobada(); }

    // Offers the dialog given as a function pointer. The caller can add a condition of its own
    // through procede, as the tranche grid does, and it is combined with the general one.
    void menuDetalle(Menu& menu, void (*abrir)(Opener), bool procede = true)
    {
        menu.add(
            "&Registrar Detalle", [=, this] { abrir(*this); }, procede && admiteDetalle());
    }

    // Checks the header and then each instalment, according to the motive. A calendar needs the
    // due date, and an amnesty or a discount needs the due, start and end dates. The other motives
    // pass through the loop without a date check.
    bool validar_campos()
    {
        if (refuse(Message::Question,
                   {{txtTipo_Ordenanza.isEmpty(), "Debe Ingresar el Tipo de Ordenanza..."}}, avisoDePrograma))
            return false;
        const bool calendario = norma.motivo() == Motivo::Calendario;
        const bool beneficio = norma.motivo() == Motivo::Amnistia || norma.motivo() == Motivo::Descuento;
        for (const CursorRow& cuota : norma.cuotas.rows())
            if (refuse(Message::Question,
                       {{(calendario || beneficio) && cuota["fecha_vencimiento"].isNull(),
                         "Debe Ingresar La Fecha de Vencimiento..."},
                        {beneficio && (cuota["fecha_inicio"].isNull() || cuota["fecha_fin"].isNull()),
                         "Debe Ingresar La Fecha de Inicio y de Fin..."}},
                       calendario ? "Aviso de programa" : avisoDePrograma)) {
                // Moves to the offending instalment so that the grid shows the user which one to
                // complete.
                norma.cuotas.go(cuota);
                return false;
            }
        return true;
    }

    bool validar_registro()
    {
        return !refuse(Message::Flash, {{!norma.tieneEstructura(), "Faltan Tablas por Registrar"}});
    }

    void save()
    {
        // The second check runs only if the first passes, so the user is not given two complaints
        // at once.
        if (!validar_campos() || !validar_registro())
            return;
        Value id;
        // After a lost connection the screen stays open with the data typed so far. Any other
        // error closes it without an id, and the list then adds no row.
        const auto fallar = [this](const db::Error& error) {
            say.error(error);
            say.show(registroNoGrabado);
            // The same save can succeed once the connection is back.
            if (error.number() != db::Error::ConnectionLost)
                finish();
        };
        // id is filled inside the transaction and read only after it has succeeded.
        if (!transact([&](db::Transaction& tx) { id = grabar(tx, norma); }, fallar))
            return;
        say.show(registroGrabado);
        finish(id);
    }

    bctextbox& dato(const QString& name, const QString& caption, const QString& column)
    {
        return field(name, caption, {norma.cur_nota, column}).displayOnly();
    }

    // Bound to the instalments and not to the header, so the box shows the dates of whichever
    // instalment is current.
    bctextbox& vigencia(const QString& name, const QString& caption, const QString& column)
    {
        return field(name, caption, {norma.cuotas, column}).displayOnly();
    }

    // Visibility compares addresses with m_panel, so one panel at a time is on show. The capture
    // refers to the area itself and stays valid after this function returns.
    Area& panel(const QString& name)
    {
        Area& nuevo = area(name);
        return nuevo.visibleWhen([this, &nuevo] { return m_panel == &nuevo; });
    }

    // Puts the two common columns ahead of those of the caller: an empty list gives a grid of two
    // columns. All the grids built here show norma.lineas, so they share rows and current row.
    bcgrid& gridDeLineas(const QString& name, void (*abrirDialogo)(Opener), std::vector<Col> columns)
    {
        columns.insert(columns.begin(), {Col("Descripción", "nombre_tributo").wide(22).stretch(),
                                         Col("Año Aplicación", "ano_aplicacion").centred()});
        return grid(name, norma.lineas, std::move(columns)).rows(4).menu([=, this](Menu& menu) {
            menuDetalle(menu, abrirDialogo);
        });
    }

    // Has to come before the controls, which bind to its cursors while they are being initialised.
    Norma norma = Norma::crear(cursors);
    // Ignores the row it is given and looks at the header, so the whole grid takes the colour of
    // the norm's state.
    const Col::RowColour colorDeLaNorma = [this](const CursorRow&) {
        return colorDeEstado(norma.cur_nota.current());
    };
    // What was published must keep matching the norm.
    const Cursor::Predicate sinAprobar = [this](const CursorRow&) { return !norma.estaAprobada(); };

    bctextbox& txtTipo_Ordenanza =
        field("txtTipo_Ordenanza", "Motivo de la Norma", {norma.cur_nota, "tipo_ordenanza"})
            .blankWhenZero()
            .pickList("Motivo de la Norma", cursorNamed("tipo_ordenanza"), "tipo_ordenanza", "descripcion")
            .onLeave([this] { validarMotivo(); });

    Area& CntOrd_INI = panel("CntOrd_INI");
    bcgrid& grdTributos_INI =
        gridDeLineas("grdTributos_INI", abrir_wq_ordenanza_det1_new, {}).textColour(colorDeLaNorma);
    bcgrid& grdCuotas_INI =
        grid(
            "grdCuotas_INI", norma.cuotas,
            {Col("Cuota", "cuota").centred(),
             Col("Fecha Vencimiento", "fecha_vencimiento").centred().editable([this](const CursorRow& cuota) {
                 // A calendar's due dates are only displayed here. Those of a prorogation start as
                 // copies from the affected norm and have to be retyped, until approval closes
                 // them.
                 return norma.motivo() == Motivo::Prorroga && sinAprobar(cuota);
             })})
            .textColour(colorDeLaNorma);

    Area& CntOrd_otro = panel("CntOrd_otro");
    bcgrid& grdTributos_otro = gridDeLineas(
        "grdTributos_otro", abrir_wq_ordenanza_det1,
        {Col("Ordenanza Inicial", "ordenanza2").centred(),
         Col("Tipo Registro", "tipo_registro").dropDown(norma.cur_tipo_registro, "nombre", "codigo").wide(9),
         Col("Afectacion", "ind_inclusion").dropDown(norma.cur_ind_inclusion, "nombre", "codigo").wide(10)});
    bcgrid& grdTramos =
        grid("grdTramos", norma.tramos,
             {Col("Tramo", "ordenanza_tramo").centred(), Col("Descrpción", "descripcion").wide(40).stretch()})
            .rows(4)
            .menu([this](Menu& menu) {
                // A tranche hangs from a tribute line, so the menu entry stays disabled until
                // there is a current one.
                menuDetalle(menu, abrir_wq_ordenanza_det2, norma.lineas.hasCurrent());
            });
    // Shows the same instalments as grdCuotas_INI, but here the dates and the percentages can be
    // edited until the norm is approved.
    bcgrid& grdCuotas_otro =
        grid("grdCuotas_otro", norma.cuotas,
             {Col("Cuota", "cuota").centred(),
              Col("Fecha Vencimiento", "fecha_vencimiento").centred().editable(sinAprobar),
              Col("Fecha Inicio", "fecha_inicio").centred().editable(sinAprobar),
              Col("Fecha Fin", "fecha_fin").centred().editable(sinAprobar),
              Col("Porcentaje Capital", "porcentaje_capital").editable(sinAprobar),
              Col("Porcentaje Interes", "porcentaje_interes").editable(sinAprobar),
              Col("Porcentaje Ajuste", "porcentaje_ajuste").editable(sinAprobar)});
    bcgrid& grdCuadras = grid("grdCuadras", norma.lados, columnasDeLado(Col("ID", "cuadra_lado_id").wide(6)));

    Area& Cnt_TIM = panel("Cnt_TIM");
    bcgrid& grdTributos_TIM =
        gridDeLineas("grdTributos_TIM", abrir_wq_ordenanza_det1_new_tim,
                     {Col("TIM", "tim"), Col("Fecha Inicio TIM", "fecha_inicio_tim").centred(),
                      Col("Fecha Fin TIM", "fecha_fin_tim").centred()})
            .textColour(colorDeLaNorma);

    bccommandbutton& cmdsave = iconButton("cmdsave", "save", "Grabar DJU", [this] { save(); });
    bccommandbutton& cmdrestore =
        iconButton("cmdrestore", "undo", "Deshacer Cambios", [this] { finish(); }).skipsChecks();
    bccommandbutton& ComSalir = iconButton("ComSalir", "exit", "Salir", [this] { finish(); }).cancels();

    /// The one on show. A new norm starts with the calendar's.
    Area* m_panel = &CntOrd_INI;
};

} // namespace

// Returns once the screen has closed, with the value given to finish(). Without a header the
// screen starts a new norm.
Value abrir_wq_nota_ordenanza_new(Opener lista, const std::optional<Record>& cabecera)
{
    return runModal<wq_nota_ordenanza_new>(lista, cabecera);
}

} // namespace vask::normas
