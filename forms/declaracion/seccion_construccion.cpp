/*
 * Edits the construction lines and the areas of the property, and shows the values assessed for
 * them. The grid moves the current row of lineas, and the boxes of the line groups are bound to
 * that row, while land area and property totals come from expediente and resumen. Assessed values
 * live in a cursor of their own, matched to each line by secuencia. Checks on leaving a box
 * compare with the value the row was read with, so old data that breaks a rule is not altered
 * merely by passing through it.
 */
#include "declaracion/listas_datos.h"
#include "declaracion/seccion.h"

namespace vask::declaracion {
namespace {

const QString terrenoSinArea = "El  Area de Terreno no Puede ser 0 M2";
// Shared by the line group and the valuation group below it, so that their right edges line up.
constexpr int anchoIzquierdo = 532;

/// Page 2: the construction lines, the one in hand, and the values that the assessment gave them.
class Construccion final : public Seccion {
public:
    Construccion(Screen& pantalla, Declaracion& declaracion, Action eliminarLinea, const Item& botones)
        : Seccion(pantalla, "cntConstruccion", declaracion), m_eliminarLinea(std::move(eliminarLinea))
    {
        GrdConstruccion.setMinimumHeight(124);
        // Takes the place of the default handler, which would empty an unlisted month;
        // depurarMes() puts January instead.
        txtMes.caja.onLeave([this] { depurarMes(); });
        // These boxes belong to no line, so unlike those made under deLaLinea() they open even
        // when there is no current line.
        for (bctextbox* caja : {&txtArea_terreno, &txtOtras, &txtComunes})
            caja->enabledWhen([this] { return dj.editable(Pagina::Construccion); });
        // They are values of the whole property, entered along with its first line.
        for (bctextbox* caja : {&txtOtras, &txtComunes})
            caja->readOnlyWhen([this] { return lineas.position() > 0; });

        Column{
            GrdConstruccion,
            area("cntPredio_Datos")
                .holding(Column{Row{datosDeLaLinea(), categorias()}, Row{valorizacion(), resumenDelPredio()},
                                Row{"Alt+L lleva a la lista; en ella, Mayús+F10 inserta o elimina.",
                                    Stretch{}, botones}})}
            .attachTo(this);
    }

    void mostrar() override
    {
        Seccion::mostrar();
        // Focus moves only when this page is on show; otherwise reloading the declaration would
        // try to draw it away from the page the clerk is using.
        if (isVisible())
            GrdConstruccion.focus();
    }

private:
    Item datosDeLaLinea()
    {
        Area& marco = deLaLinea("grpLinea", "Construcción");
        marco.setFixedWidth(anchoIzquierdo);
        return marco.holding(Form{{txtDescripcion},
                                  {txtMaterial.fila()},
                                  {txtConservacion.fila()},
                                  {txtano_construccion},
                                  {txtMes.fila()},
                                  {txtpredio_piso}});
    }

    // Call it once: each call to letra() creates a code and adds its box to m_letras, so a second
    // call would count every letter twice in the total.
    Item categorias()
    {
        // The total is bound to no column. Its lambda goes through m_letras when evaluated, so it
        // can be created before the letters exist.
        bctextbox& txtTotal = importe("txtTotal", {}, {}).bold().shows([this] { return valorDeLasLetras(); });
        txtTotal.wide(8);
        return deLaLinea("grpCategorias", "Categorías")
            .holding(
                Form{{letra(0, "txtmuro", "muro", "Muros Columnas ", "Muros")},
                     {letra(1, "txttecho", "techo", "Techos ", "Techos")},
                     {letra(2, "txtpiso", "piso", "Pisos ", "Pisos")},
                     {letra(3, "txtPuerta_Ventana", "puerta", "Puertas y Ventanas ", "Puertas y Ventanas")},
                     {letra(4, "txtRevestimiento", "revestimiento", "Revestimientos ", "Revestimiento")},
                     {letra(5, "txtbano", "bano", "Baños ", "Baños")},
                     {letra(6, "txtinstalacion_electrica", "instalacion", "Instalac. Eléct. y Sanit.",
                            "Instalaciones Eléctricas")},
                     {Row{txtarea_construida, Stretch{}, "Total", txtTotal}}});
    }

    Item valorizacion()
    {
        Area& marco = area("grpValorizacion", "Valorización");
        marco.setFixedWidth(anchoIzquierdo);
        return marco.holding(Form{
            {importe("txtvalor_unitario", "Valor Unitario (m2) ", {valores, "valor_unitario"}),
             importe("txtvalor_unitario_depreciado", "Valor Unitario Depreciado ",
                     {valores, "valor_unitario_depreciado"})},
            {importe("txtincremento", "Incremento  5 % ", {valores, "valor_unitario_sobretasa"}),
             importe("txtvalor_area_construida", "Valor Areas Construída ",
                     {valores, "valor_area_construida"})},
            {Row{importe("txtPorcentaje_depreciacion", "Depreciación ", {valores, "porcentaje_depreciacion"}),
                 "%"},
             importe("txtvalor_construccion", "Valor Construcción ", {valores, "valor_area_construida"})},
            {importe("txtmonto_depreciado", "Monto Depreciado ", {valores, "monto_depreciado"})}});
    }

    Item resumenDelPredio()
    {
        return Group(
            "Valores del Predio",
            Form{{txtArea_terreno, importe("txtValor_arancel", "Valor Arancel", {resumen, "arancel"})},
                 {txtOtras, importe("TxtValor_terreno_urbano", "Valor Terreno Urbano ",
                                    {resumen, "valor_terreno_urbano"})},
                 {txtComunes, importe("txtvalor_total_construccion", "Valor Total Construcción ",
                                      {resumen, "valor_total_construccion"})
                                  .blankWhenZero()},
                 {field("txtEstado_Proceso", "Estado del Proceso", {resumen, "estado_proceso"}).displayOnly(),
                  importe("txtautoavaluo", "AUTOAVALUO", {resumen, "autoavaluo"}).bold()}});
    }

    Area& deLaLinea(const QString& nombre, const QString& titulo)
    {
        // Without a current line the boxes would have no row to write to, so an empty grid keeps
        // the whole group closed.
        return area(nombre, titulo).enabledWhen([this] {
            return dj.editable(Pagina::Construccion) && lineas.hasCurrent();
        });
    }

    // Amounts here are never typed. An empty binding is for boxes that get their figure from
    // shows().
    bctextbox& importe(const QString& nombre, const QString& rotulo, const Binding& columna)
    {
        return field(nombre, rotulo, columna).amount(12, 2).wide(12).displayOnly();
    }

    /// A component's letter, with its description and its unit value.
    Item letra(size_t indice, const QString& caja, const QString& sufijo, const QString& rotulo,
               const QString& titulo)
    {
        // at() throws if the index is beyond the table of components. The reference is kept by the
        // query below, so it must point into the table itself and not to a local copy.
        const Componente& componente = componentes.at(indice);
        Codigo& categoria =
            codigo(field(caja, rotulo, {lineas, componente.letra}).upper(), "txtdesc" + sufijo,
                   {QString("Cur_") + componente.letra, titulo,
                    [this, &componente] { return listas::letras(componente, dj.region_natural, dj.ano()); }});
        categoria.caja.onLeave([&categoria] {
            // Empty text is contained in any string, so a blank letter passes. So does a run such
            // as "AB", which depurar() then empties unless it is listed; "K" is answered with
            // false before the list is queried.
            if (!QString("ABCDEFGHIJ").contains(categoria.caja.value().trimmed()))
                return false;
            categoria.depurar();
            return true;
        });
        // Registers the box for valorDeLasLetras(); a letter left out of this vector would show
        // its value but be missing from the total.
        m_letras.push_back(&categoria.caja);
        bctextbox& valor = importe("txtvalor" + sufijo, {}, {}).wide(8);
        return Row{categoria.fila(),
                   valor.shows([&categoria] { return categoria.caja.listed()["valor"].number(); })};
    }

    // Adds up the unit values of the listed rows and not the assessed ones in valores, so the
    // total follows the letters as they are typed.
    Decimal valorDeLasLetras() const
    {
        Decimal total;
        for (const bctextbox* caja : m_letras)
            total += caja->listed()["valor"].number();
        return total;
    }

    void gridpop(Menu& menu)
    {
        // The last argument tells whether the entry can be chosen: inserting depends on
        // dj.admiteLinea(), deleting on there being a current line.
        menu.add(
            "&Insertar Registro", [this] { agregarLinea(); }, dj.admiteLinea());
        menu.add("&Eliminar Registro", m_eliminarLinea, lineas.hasCurrent());
    }

    void agregarLinea()
    {
        // The line has to exist before the focus moves, because the group of txtDescripcion is
        // closed while there is no current line.
        dj.agregarLinea();
        txtDescripcion.focus();
    }

    // Compares with the value the row was read with, not with the one on entering the box, so a
    // box changed earlier and visited again still counts as changed.
    bool cambio(const bctextbox& caja, const QString& columna) const
    {
        return caja.value() != lineas.current().asRead(columna);
    }

    // An empty year is refused and keeps the answer false. A year later than that of the
    // declaration is only cleared, and only if it was changed: with 2010 as the declaration's
    // year, a newly typed 2011 is emptied, while a 2011 that came with the row stays.
    bool validarAno()
    {
        if (refuse(Message::Information,
                   {{txtano_construccion.isEmpty(), "El Año de Construcción no puede ser cero o blanco"}}))
            return false;
        if (refuse(
                {{cambio(txtano_construccion, "ano_construccion") && txtano_construccion.integer() > dj.ano(),
                  "Año de Contrucción no puede ser mayor al Año de Liquidación"}}))
            txtano_construccion.clear();
        return true;
    }

    void depurarMes()
    {
        // A month newly typed as 13, or emptied, becomes 1. One that came with the row is left
        // alone even when out of range.
        if (const qint64 mes = txtMes.caja.integer();
            cambio(txtMes.caja, "mes_construccion") && (mes < 1 || mes > 12))
            txtMes.caja.setValue(1);
    }

    bool validarAreaConstruida()
    {
        // Only urban property is checked, and only when exactly one of the two areas is empty.
        // With 120 m2 of land and no built area the box is refused; with 80 m2 built and no land
        // the clerk is warned, the built area is cleared and the answer is true.
        if (!esUrbano() || txtarea_construida.isEmpty() == txtArea_terreno.isEmpty())
            return true;
        if (refuse({{txtarea_construida.isEmpty(), "El valor del area tiene que ser mayor a cero"}}))
            return false;
        say.warning(terrenoSinArea);
        txtarea_construida.clear();
        return true;
    }

    bool validarAreaTerreno()
    {
        // The counterpart of the check on the built area: no land is refused while the current
        // line has a built area, and accepted when both are empty.
        if (txtArea_terreno.isEmpty())
            return !refuse({{!txtarea_construida.isEmpty(), terrenoSinArea}});
        // A missing arancel only warns. It does not depend on this box, so refusing here would
        // leave the clerk unable to go on.
        if (resumen["arancel"].isEmpty() && esUrbano())
            say.warning("Ubicación del Predio no esta registrada correctamente o no se ha encontrado Arancel",
                        "Aviso del Sistema");
        return true;
    }

    bool esUrbano() const { return expediente["tipo_pupr"] == predioUrbano; }

    std::vector<Col> columnas()
    {
        const auto valor = [this](const char* columna) {
            // Looks up the assessed row with the same secuencia as the grid line, since the two
            // cursors need not share order or position. The copy capture keeps the column name
            // after valor() returns; the cursor is reached through this.
            return [=, this](const CursorRow& linea) {
                return valores.find({{"secuencia", linea["secuencia"]}})[columna];
            };
        };
        const auto clasificacion = [](const CursorRow& linea) {
            // Material 1 with conservation state 3 shows as "01-03".
            return zeroPad(linea["material_predominante"].integer(), 2) + '-' +
                   zeroPad(linea["estado_conservacion"].integer(), 2);
        };
        const auto letras = [](const CursorRow& linea) {
            QString juntas;
            // An empty letter becomes a space, so each letter keeps the position of its component:
            // A, none, C gives "A C".
            for (const Componente& componente : componentes)
                juntas += linea[componente.letra].text().leftJustified(1);
            return juntas;
        };
        const auto incremento = [sobretasa = valor("valor_unitario_sobretasa")](const CursorRow& linea) {
            // An empty surcharge is spelled out in words, so that it does not look like a value
            // still to come.
            return sobretasa(linea).isEmpty() ? Value("No Corresponde") : sobretasa(linea);
        };
        return {Col("Clasi ficac", clasificacion).chars(5).centred(),
                Col("Antg.", valor("antiguedad_construccion")).digits(3),
                Col("Piso", "piso_predio").centred(),
                Col("Categorías", letras).chars(9).centred(),
                Col("Valor Unitario (m2)", valor("valor_unitario")).amount().blankWhenZero(),
                Col("5%", incremento).amount(),
                Col("Depreciación ", valor("valor_unitario_depreciado")).amount().blankWhenZero(),
                Col("Area Construída", "area_construida").amount().blankWhenZero(),
                Col("Valor Area Construcción", valor("valor_area_construida")).amount().blankWhenZero(),
                Col("Descripción del Predio", "descripcion").stretch()};
    }

    const Action m_eliminarLinea;
    // Members are initialised in the order they are declared. These references must stay above the
    // grid and the boxes, whose bindings use them.
    Cursor& lineas = dj.SQLPredio_Caracteristica;
    Cursor& valores = dj.SQLCarac_Valor;
    Cursor& resumen = dj.SQLPredio_Resumen;
    std::vector<const bctextbox*> m_letras;

    // Closed while a new line is being entered, so the clerk cannot move to another row and leave
    // the unfinished one behind.
    bcgrid& GrdConstruccion = grid("GrdConstruccion", lineas, columnas())
                                  .rows(5)
                                  .skipTab()
                                  .enabledWhen([this] { return !dj.ingresandoLinea(); })
                                  .menu([this](Menu& menu) { gridpop(menu); });

    bctextbox& txtDescripcion =
        field("txtDescripcion", "Descripción Predio ", {lineas, "descripcion"}).upper();
    Codigo& txtMaterial = codigo(
        cifras("txtmaterial_predominante", "Material Predominante ", {lineas, "material_predominante"}),
        "txtdescmaterial", {"CurMaterial", "Material Predominante de la Construcción", listas::materiales});
    Codigo& txtConservacion = codigo(
        cifras("txtestado_conservacion", "Estado Conservación ", {lineas, "estado_conservacion"}),
        "txtdescconservacion",
        {"CurConservacion", "Estado de Conservación de la Construcción", listas::estadosDeConservacion});
    bctextbox& txtano_construccion =
        field("txtano_construccion", "Año de Construcción ", {lineas, "ano_construccion"})
            .blankWhenZero()
            .onLeave([this] { return validarAno(); });
    Codigo& txtMes =
        codigo(cifras("txtMes_Construccion", "Mes de Construcción ", {lineas, "mes_construccion"}),
               "txtdescmes", {"CurMes", "Mes de Construcción", listas::meses});
    bctextbox& txtpredio_piso =
        field("txtpredio_piso", "Nro.de Piso ", {lineas, "piso_predio"}).digits(2).zeroPadded();
    bctextbox& txtarea_construida =
        field("txtarea_construida", "Area Construída (m2) ", {lineas, "area_construida"})
            .amount(9, 2)
            .onLeave([this] { return validarAreaConstruida(); });

    // Bound to expediente: there is one land area for the whole property, and it stays the same
    // whichever line is current.
    bctextbox& txtArea_terreno =
        field("txtArea_terreno", "Area de Terreno (m2)", {expediente, "area_terreno"})
            .amount(9, 2)
            .wide(14)
            .onLeave([this] { return validarAreaTerreno(); });
    bctextbox& txtOtras =
        field("txtvalor_otras_instalaciones", "Otras Instalaciones ", {resumen, "valor_otras_instalaciones"})
            .amount(9, 2)
            .wide(14);
    bctextbox& txtComunes =
        field("txtvalor_total_construccion_comun", "Valor Areas Comunes ", {resumen, "valor_total_comun"})
            .amount(12, 2);
};

} // namespace

Seccion& seccionConstruccion(Screen& pantalla, Declaracion& dj, Action eliminarLinea, const Item& botones)
{
    return *new Construccion(pantalla, dj, std::move(eliminarLinea), botones);
}

} // namespace vask::declaracion
