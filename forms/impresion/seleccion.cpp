#include "impresion/seleccion.h"

#include "base/text.h"

namespace vask::impresion {

db::Query consultaDeCandidatos(int ano)
{
    // Codes and names are written once for each block side, not for each declaration.
    return {R"(
        WITH lados AS MATERIALIZED (
            SELECT cuadra_lado_id, sector_catastral AS sector, manzana_catastral AS manzana,
                   to_char(tipo_habilitacion, 'FM00') AS tipo_habilitacion,
                   tipo_habilitacion_descripcion AS tipo_habilitacion_nombre,
                   to_char(habilitacion, 'FM0000') AS habilitacion, habilitacion_nombre,
                   to_char(via, 'FM0000') AS via, tipo_via_descripcion AS tipo_via_nombre,
                   to_char(tipo_via, 'FM00') AS tipo_via, via_nombre, manzana_urbana, cuadra::text, lado::text,
                   CASE lado WHEN 1 THEN 'IMPAR' WHEN 2 THEN 'PAR' ELSE 'AMBOS' END AS lado_descripcion,
                   to_char(sector_catastral, 'FM00') AS sector_catastral, sector_descripcion,
                   to_char(manzana_catastral, 'FM00') AS manzana_catastral, manzana_descripcion
              FROM cuadra_lado_catastro_vw
             WHERE sec_ejec = :sec_ejec),
        declarados AS MATERIALIZED (
            SELECT predio_expediente_id, numero_recepcion, numero_declaracion, numero_departamento, interior, u.*
              FROM predio_expediente
              JOIN predio_resumen USING (predio_expediente_id, sec_ejec)
              JOIN predio USING (predio_id, sec_ejec)
              JOIN predio_ubicacion u USING (predio_ubicacion_id, sec_ejec)
             WHERE sec_ejec = :sec_ejec AND ano_aplicacion = :ano)
        SELECT predio_expediente_id, numero_recepcion, numero_declaracion, tipo_habilitacion,
               tipo_habilitacion_nombre, habilitacion, habilitacion_nombre, via, tipo_via_nombre, tipo_via,
               via_nombre, manzana_urbana, cuadra, lado, lado_descripcion, block, lote, numero_direccion,
               numero_alterno, km::text, l.sector_catastral, sector_descripcion AS descripcion_sector_catastral,
               l.manzana_catastral, manzana_descripcion AS descripcion_manzana_catastral, numero_departamento,
               interior
          FROM declarados d
          JOIN lados l ON (l.cuadra_lado_id, l.sector, l.manzana)
                          = (d.cuadra_lado_id, d.sector_catastral, d.manzana_catastral))",
            {{"ano", ano}}};
}

const std::vector<Criterio>& criterios()
{
    static const std::vector<Criterio> lista{
        {"Tipo de Habilitación  Urbana ", "cbTipoHabilitacion", "cuTipoHabUrb", "Tipo_Habilitacion",
         "tipo_habilitacion_nombre", 45},
        {"Habilitación Urbana ", "cbHabilitacionUrbana", "cuHabUrbana", "Habilitacion",
         "habilitacion_nombre"},
        {"Tipo de Vía ", "cbTipoVia", "cuTipoVia", "Tipo_Via", "tipo_via_nombre"},
        {"Vía ", "cbVia", "cuVia", "Via", "via_nombre"},
        {.etiqueta = "Manzana Urbana ",
         .control = "cbManzana_Urbana",
         .cursor = "cuMznaUrb",
         .columna = "Manzana_Urbana",
         .todasAlInicio = true,
         .enFiltro = "RTRIM(Manzana_Urbana)"},
        {"Cuadra ", "cbCuadra", "cuCuadra", "Cuadra"},
        {"Lado ", "cbLado", "cuLado", "Lado", "lado_descripcion"},
        {"Sector Catastral ", "cbCodSector", "cuSector", "Sector_Catastral", "descripcion_sector_catastral"},
        {"Manzana Catastral ", "cbCodManzana", "cuManzana", "Manzana_Catastral",
         "descripcion_manzana_catastral"},
        {"Número Municipal ", "cbNumDireccion", "cuNumDireccion", "Numero_Direccion"},
        {"Nº de Vía Alterna ", "cbNumAlterno", "cuNumAlterno", "Numero_Alterno"},
        {.etiqueta = "Block, Edificio  ",
         .control = "cbBlock",
         .cursor = "cuBlock",
         .columna = "Block",
         .todasAlInicio = true},
        {"Nº Dpto ", "cbNumDpto", "cuDpto", "Numero_Departamento"},
        {"Número Interior ", "cbInterior", "cuInterior", "Interior"},
        {.etiqueta = "Lote Urbano  ",
         .control = "cbLote",
         .cursor = "cuLote",
         .columna = "Lote",
         .todasAlInicio = true},
        {.etiqueta = "Km ", .control = "cbKm", .cursor = "cuKm", .columna = "Km", .enFiltro = "RTRIM(Km)"},
    };
    return lista;
}

Seleccion::Seleccion(const Cursor& candidatos)
{
    const std::vector<CursorRow> filas = candidatos.rows();
    for (const Criterio& criterio : criterios()) {
        Lista& lista = m_listas.emplace_back();
        const int deCodigo = candidatos.indexOf(criterio.columna);
        const int deNombre = candidatos.indexOf(criterio.columnaDeNombre);
        QHash<QString, int> entradaDeNombre;
        for (const CursorRow& fila : filas) {
            const QString codigo = trimmedRight(fila.at(deCodigo).text());
            const QString nombre =
                deNombre < 0 ? codigo
                             : codigo + " - " + fila.at(deNombre).text().left(criterio.largoDeNombre);
            auto entrada = entradaDeNombre.find(nombre);
            if (entrada == entradaDeNombre.end()) {
                entrada = entradaDeNombre.insert(nombre, std::ssize(lista.entradas));
                lista.entradas.push_back({nombre, codigo});
            }
            lista.entradaDeCandidato.push_back(*entrada);
        }
    }
    m_listas.front().candidatos.resize(filas.size());
    std::iota(m_listas.front().candidatos.begin(), m_listas.front().candidatos.end(), 0);
    elegir(0, todas);
}

std::vector<Seleccion::Entrada> Seleccion::entradas(int numero) const
{
    const Lista& lista = m_listas[numero];
    if (lista.entradas.empty())
        return {};

    std::vector<bool> presente(lista.entradas.size());
    for (const int candidato : lista.candidatos)
        presente[lista.entradaDeCandidato[candidato]] = true;
    std::vector<Entrada> entradas{{"Todas", todas}};
    for (size_t entrada = 0; entrada < presente.size(); ++entrada)
        if (presente[entrada])
            entradas.push_back(lista.entradas[entrada]);
    std::ranges::sort(entradas | std::views::drop(criterios()[numero].todasAlInicio), {}, &Entrada::nombre);
    return entradas;
}

void Seleccion::elegir(int numero, const QString& codigo)
{
    Lista& elegida = m_listas[numero];
    elegida.eleccion = codigo.startsWith(todas) ? QString() : codigo;

    std::vector<int> candidatos = elegida.candidatos;
    if (!elegida.eleccion.isEmpty())
        std::erase_if(candidatos, [&](int candidato) {
            return elegida.entradas[elegida.entradaDeCandidato[candidato]].codigo != codigo;
        });
    for (Lista& siguiente : m_listas | std::views::drop(numero + 1)) {
        siguiente.eleccion.clear();
        siguiente.candidatos = candidatos;
    }
}

Record Seleccion::condiciones() const
{
    Record condiciones;
    for (size_t numero = 0; numero < m_listas.size(); ++numero)
        if (const QString& eleccion = m_listas[numero].eleccion; !eleccion.isEmpty())
            condiciones.set(criterios()[numero].columna, eleccion);
    return condiciones;
}

QString Seleccion::texto() const
{
    QString texto;
    for (size_t numero = 0; numero < m_listas.size(); ++numero) {
        const Criterio& criterio = criterios()[numero];
        if (QString eleccion = m_listas[numero].eleccion; !eleccion.isEmpty())
            texto += QString(" AND %1='%2' ")
                         .arg(criterio.enFiltro.isEmpty() ? criterio.columna : criterio.enFiltro,
                              eleccion.replace("'", "''"));
    }
    return texto;
}

} // namespace vask::impresion
