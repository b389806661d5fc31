/*
 * Narrows the declarations of a year through a chain of lists, where a choice in one limits the
 * candidates of those after it. Block sides are added first with agregarLados, then candidates
 * with agregar, which leaves out those whose side is unknown; ladosDe tells which sides are still
 * to be read. A candidate is a position shared by several parallel vectors, and a list keeps its
 * texts once, as entries referred to by number. Lists about the place find a candidate's entry
 * through its side, the others directly. elegir passes the candidates down, entradasDesde gives
 * what can be chosen, and elegidos the result.
 */
#include "impresion/seleccion.h"

#include "base/text.h"

#include <array>
#include <charconv>
#include <unordered_map>

namespace vask::impresion {

namespace {

// Gives -1 when there is no such column, which the callers use to tell whether a criterion is read
// from the sides or from the candidates. Case is ignored because criterios() writes Tipo_Via where
// the server answers tipo_via.
int columnaDe(const db::Result& filas, const QString& nombre)
{
    const auto& columnas = filas.columns();
    const auto columna = std::ranges::find_if(columnas, [&](const ColumnInfo& info) {
        return info.name.compare(nombre, Qt::CaseInsensitive) == 0;
    });
    return columna == columnas.end() ? -1 : int(columna - columnas.begin());
}

/// A whole number as the server wrote it, read as Value::integer() reads it.
qint64 entero(const db::Result& filas, int fila, int columna)
{
    const std::string_view texto = filas.text(fila, columna);
    qint64 numero = 0;
    // The fast way counts only if it used up the whole text: "1230456" is taken as it is, while
    // "12.00" stops at the point and goes to the slower reading below.
    if (const auto [fin, fallo] = std::from_chars(texto.data(), texto.data() + texto.size(), numero);
        fallo == std::errc() && fin == texto.data() + texto.size())
        return numero;
    return filas.value(fila, columna).integer();
}

/// How many units of UTF-16 these bytes of UTF-8 make.
qsizetype largoEnUtf16(std::string_view utf8)
{
    qsizetype largo = 0;
    for (const char letra : utf8) {
        // char may be signed, and then a byte such as 0xF0 would be negative and fail the
        // comparison. For "ñ", bytes C3 B1, the first adds one and the second nothing; a letter of
        // four bytes that begins with F0 adds two.
        const auto byte = static_cast<unsigned char>(letra);
        // A letter begins at every byte but those that go on one; one beyond the first plane takes two.
        largo += int((byte & 0xC0) != 0x80) + int(byte >= 0xF0);
    }
    return largo;
}

/// The entry of each text of a list that a reading has met, by the text as the driver sent it: most repeat,
/// and are looked up so without making a string of them. The texts last as long as the rows.
using Vistas = std::unordered_map<std::string_view, int>;

// The standard library has no hash for pairs. The second hash is mixed with shifts of the first,
// so that a pair and its reverse do not fall together as they would with a plain XOR.
struct HashDePar {
    size_t operator()(const std::pair<std::string_view, std::string_view>& par) const
    {
        const size_t primero = std::hash<std::string_view>()(par.first);
        return primero ^ (std::hash<std::string_view>()(par.second) + 0x9e3779b97f4a7c15 + (primero << 6) +
                          (primero >> 2));
    }
};
/// The same of a code and its name.
using VistasConNombre = std::unordered_map<std::pair<std::string_view, std::string_view>, int, HashDePar>;

// `enlace` joins three keys in one number: side 123 in sector 4 and cadastral block 56 gives
// 1230456. It identifies them as long as sector and block stay below 100, and must be computed
// just as in consultaDeCandidatos, since the two are matched by it. A side with several cadastral
// blocks has a row for each. The text ends inside its WHERE, so that a condition can be added.
constexpr char lados[] = R"(
        SELECT cl.cuadra_lado_id * 10000 + c.sector_catastral * 100 + c.manzana_catastral AS enlace,
               to_char(h.tipo_habilitacion, 'FM00') AS tipo_habilitacion,
               th.descripcion AS tipo_habilitacion_nombre,
               to_char(cl.habilitacion, 'FM0000') AS habilitacion, h.nombre AS habilitacion_nombre,
               to_char(cl.via, 'FM0000') AS via, tv.descripcion AS tipo_via_nombre,
               to_char(v.tipo_via, 'FM00') AS tipo_via, v.nombre AS via_nombre, cl.manzana_urbana,
               cl.cuadra::text, cl.lado::text,
               CASE cl.lado WHEN 1 THEN 'IMPAR' WHEN 2 THEN 'PAR' ELSE 'AMBOS' END AS lado_descripcion,
               to_char(c.sector_catastral, 'FM00') AS sector_catastral,
               s.descripcion AS descripcion_sector_catastral,
               to_char(c.manzana_catastral, 'FM00') AS manzana_catastral,
               m.descripcion AS descripcion_manzana_catastral
          FROM cuadra_lado cl
          JOIN cuadra_lado_catastro c USING (cuadra_lado_id, sec_ejec)
          JOIN via v USING (sec_ejec, via)
          JOIN tipo_via tv USING (tipo_via)
          JOIN habilitacion h USING (sec_ejec, habilitacion)
          JOIN tipo_habilitacion th USING (tipo_habilitacion)
          JOIN sector_catastral s USING (sec_ejec, sector_catastral)
          JOIN manzana_catastral m USING (sec_ejec, sector_catastral, manzana_catastral)
         WHERE cl.sec_ejec = :sec_ejec)";

} // namespace

db::Query consultaDeLados()
{
    return {lados};
}

// Takes the ids that ladosDe gives. All the rows of each side come, including those with an
// `enlace` already known, which agregarLados passes over.
db::Query consultaDeLados(const std::vector<Value>& cuales)
{
    return {QString(lados) + " AND cl.cuadra_lado_id = ANY(:lados)", {{"lados", db::arrayOf(cuales)}}};
}

// With `cuantos`, reads by pages: `desde` is left out of the answer, so the last id of one page is
// the start of the next. With ids 5, 8 and 9, `desde` 5 and `cuantos` 2 give 8 and 9. Without it,
// everything after `desde` comes at once, in no set order.
db::Query consultaDeCandidatos(int ano, const Value& desde, std::optional<int> cuantos)
{
    // All of them come in the server's order, which a sort of their whole width would have spilled to disk:
    // Seleccion::agregar puts them in order.
    return {QString(R"(
        SELECT e.predio_expediente_id, e.numero_recepcion, e.numero_declaracion, u.cuadra_lado_id,
               u.cuadra_lado_id * 10000 + u.sector_catastral * 100 + u.manzana_catastral AS enlace,
               u.block, u.lote, u.numero_direccion, u.numero_alterno, u.km::text, p.numero_departamento,
               p.interior
          FROM predio_expediente e
          JOIN predio_resumen r USING (predio_expediente_id, sec_ejec)
          JOIN predio p USING (predio_id, sec_ejec)
          JOIN predio_ubicacion u USING (predio_ubicacion_id, sec_ejec)
         WHERE e.sec_ejec = :sec_ejec AND r.ano_aplicacion = :ano AND e.predio_expediente_id > :desde)") +
                (cuantos ? " ORDER BY e.predio_expediente_id LIMIT :cuantos" : ""),
            {{"ano", ano}, {"desde", desde}, {"cuantos", cuantos}}};
}

// A criterion is known elsewhere by its position here, which is also its place in the chain:
// moving one changes which lists a choice limits. `columna` must match a column of the sides'
// query or of the candidates', as that decides where its entries come from. Without a
// columnaDeNombre the entry shows just the code.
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

// Until the sides arrive, -1 marks each criterion as not read from them.
Seleccion::Seleccion() : m_listas(criterios().size()), m_enLado(criterios().size(), -1)
{
    // An empty vector rather than a null pointer: elegir hands it to the remaining lists, and
    // elegidos can then be asked before there are any candidates.
    m_listas.front().candidatos = std::make_shared<const std::vector<int>>();
    elegir(0, todas);
}

// Must be called before agregar with the same candidates, so that their sides can be read and
// added in between. A candidate without `enlace` asks for nothing. What is looked up is the
// `enlace`, but what is returned is the id of the side, once, however many of its cadastral blocks
// are new.
std::vector<Value> Seleccion::ladosDe(const db::Result& candidatos) const
{
    const int clave = columnaDe(candidatos, "enlace");
    const int lado = columnaDe(candidatos, "cuadra_lado_id");
    QSet<qint64> vistos;
    std::vector<Value> nuevos;
    for (int fila = 0; fila < candidatos.size(); ++fila) {
        const Value enlace = candidatos.value(fila, clave);
        const Value id = candidatos.value(fila, lado);
        if (!enlace.isNull() && !m_lado.contains(enlace.integer()) && !vistos.contains(id.integer())) {
            vistos.insert(id.integer());
            nuevos.push_back(id);
        }
    }
    return nuevos;
}

// Gives each new `enlace` the next number and appends its entries as one row of m_entradasDeLado,
// whose width is the size of m_deLado. The entry of side 3 for the second of nine columns is thus
// at 3 * 9 + 1.
void Seleccion::agregarLados(const db::Result& lados)
{
    struct DeLado {
        int codigo;
        int nombre;
        VistasConNombre vistas;
    };
    std::vector<DeLado> columnas;
    // The columns are settled by the first call. Later results must bring the same ones, since
    // `columnas` and m_deLado are walked together by position.
    const bool primeros = m_deLado.empty();
    for (int numero = 0; numero < std::ssize(criterios()); ++numero)
        if (const int codigo = columnaDe(lados, criterios()[numero].columna); codigo >= 0) {
            if (primeros) {
                m_enLado[numero] = int(m_deLado.size());
                m_deLado.push_back(numero);
            }
            columnas.push_back({codigo, columnaDe(lados, criterios()[numero].columnaDeNombre), {}});
        }
    const int clave = columnaDe(lados, "enlace");
    for (int fila = 0; fila < lados.size(); ++fila) {
        const qint64 enlace = entero(lados, fila, clave);
        // A repeated one must add no row of entries, or the numbers of the sides after it would no
        // longer match their rows.
        if (m_lado.contains(enlace))
            continue;
        m_lado.insert(enlace, int(m_lado.size()));
        for (size_t n = 0; n < m_deLado.size(); ++n) {
            DeLado& columna = columnas[n];
            const std::string_view nombre =
                columna.nombre < 0 ? std::string_view() : lados.text(fila, columna.nombre);
            // Code and name are looked up together because the same code may carry different
            // names, as cadastral block 05 may in two sectors, and each makes its own entry.
            const auto [vista, nueva] =
                columna.vistas.try_emplace({lados.text(fila, columna.codigo), nombre}, 0);
            if (nueva)
                vista->second =
                    entrada(m_deLado[n], lados.value(fila, columna.codigo).text(),
                            columna.nombre < 0 ? QString() : lados.value(fila, columna.nombre).text());
            m_entradasDeLado.push_back(vista->second);
        }
    }
}

// Returns the number of the entry with this text in the list, adding it if new. Entries are never
// removed or reordered here, so the numbers already kept by sides and candidates remain good.
int Seleccion::entrada(int numero, const QString& valor, const QString& nombre)
{
    const Criterio& criterio = criterios()[numero];
    Lista& lista = m_listas[numero];
    const QString codigo = trimmedRight(valor);
    // For code "0012" and name "LOS OLIVOS" the text is "0012 - LOS OLIVOS". The text is the key,
    // so names with the same code that differ only beyond largoDeNombre share an entry.
    const QString texto =
        criterio.columnaDeNombre.isEmpty() ? codigo : codigo + " - " + nombre.left(criterio.largoDeNombre);
    auto entrada = lista.entradaDeNombre.find(texto);
    if (entrada == lista.entradaDeNombre.end()) {
        entrada = lista.entradaDeNombre.insert(texto, std::ssize(lista.entradas));
        lista.entradas.push_back({texto, codigo});
    }
    return *entrada;
}

// Needs the sides of these candidates to have been added already. It can be called for one page
// after another; each is sorted by itself and appended, so the pages must come in ascending order
// of id for the whole to be ascending.
void Seleccion::agregar(const db::Result& candidatos)
{
    struct Propia {
        int lista;
        int columna;
        Vistas vistas;
        /// Most candidates leave most of these columns empty, which is one entry, looked up once.
        std::optional<int> vacia;
    };
    std::vector<Propia> propias;
    for (int numero = 0; numero < std::ssize(criterios()); ++numero)
        if (const int codigo = columnaDe(candidatos, criterios()[numero].columna); codigo >= 0)
            propias.push_back({numero, codigo, {}, std::nullopt});
    const int clave = columnaDe(candidatos, "enlace");
    const int id = columnaDe(candidatos, "predio_expediente_id");

    // The rows are read in the order they came, which keeps to the driver's memory, and what they give is
    // put in the order of the ids afterwards.
    const size_t ancho = propias.size();
    // One row for each candidate read and one column for each criterion of its own, at fila *
    // ancho + n. The rows of those left out stay at zero and are not reached, as `orden` does not
    // name them.
    std::vector<int> entradas(size_t(candidatos.size()) * ancho);
    std::vector<int> ladoDeFila(size_t(candidatos.size()));
    std::vector<std::pair<qint64, int>> orden;
    orden.reserve(size_t(candidatos.size()));
    for (int fila = 0; fila < candidatos.size(); ++fila) {
        const auto deLado = candidatos.text(fila, clave).empty()
                                ? m_lado.end()
                                : m_lado.find(entero(candidatos, fila, clave));
        // Its side is unknown or missing: without it the lists about the place would have no entry
        // to look at, so the candidate is left out of everything.
        if (deLado == m_lado.end())
            continue;
        ladoDeFila[size_t(fila)] = *deLado;
        for (size_t n = 0; n < ancho; ++n) {
            Propia& propia = propias[n];
            int& numero = entradas[size_t(fila) * ancho + n];
            if (const std::string_view texto = candidatos.text(fila, propia.columna); texto.empty()) {
                if (!propia.vacia)
                    propia.vacia = entrada(propia.lista, {}, {});
                numero = *propia.vacia;
            } else if (const auto [vista, nueva] = propia.vistas.try_emplace(texto, 0); nueva) {
                numero = vista->second =
                    entrada(propia.lista, candidatos.value(fila, propia.columna).text(), {});
            } else {
                numero = vista->second;
            }
        }
        orden.emplace_back(entero(candidatos, fila, id), fila);
    }
    // Pages asked for with a limit come sorted already, and are spared the sort.
    if (!std::ranges::is_sorted(orden))
        std::ranges::sort(orden);

    // These vectors, and the numbers added after them, must grow together and in this order:
    // position n in each speaks of the same candidate.
    for (const auto& [expediente, fila] : orden) {
        m_ladoDeCandidato.push_back(ladoDeFila[size_t(fila)]);
        for (size_t n = 0; n < ancho; ++n)
            m_listas[propias[n].lista].entradaDeCandidato.push_back(entradas[size_t(fila) * ancho + n]);
        m_expedientes.push_back(expediente);
    }
    agregarNumeros(candidatos, orden);

    std::vector<int> todos(m_expedientes.size());
    std::iota(todos.begin(), todos.end(), 0);
    // A new vector is made instead of changing the old one, which other lists may share. Starting
    // over from the first list also clears the choices made so far in all of them.
    m_listas.front().candidatos = std::make_shared<const std::vector<int>>(std::move(todos));
    elegir(0, todas);
}

// Appends two texts for each candidate, the declaration's number and then the reception's, to one
// long string, and keeps where each ends. `orden` must be the one by which agregar filled the
// other vectors.
void Seleccion::agregarNumeros(const db::Result& candidatos, const std::vector<std::pair<qint64, int>>& orden)
{
    const std::array numeros{columnaDe(candidatos, "numero_declaracion"),
                             columnaDe(candidatos, "numero_recepcion")};
    const size_t antes = m_finDeNumero.size();
    // Texts as they came, made into one string at once; it holds as many units as counted unless some
    // bytes were no UTF-8, which are then read one value at a time.
    if (std::ranges::all_of(numeros, [&](int columna) {
            return columna < 0 || candidatos.columns()[size_t(columna)].type == Value::Type::Text;
        })) {
        QByteArray bytes;
        // Ends are counted from what earlier calls left in the string.
        qsizetype fin = m_numeros.size();
        for (const auto& [expediente, fila] : orden)
            for (const int numero : numeros) {
                const std::string_view texto = candidatos.text(fila, numero);
                bytes.append(texto.data(), qsizetype(texto.size()));
                fin += largoEnUtf16(texto);
                m_finDeNumero.push_back(quint32(fin));
            }
        // Bytes that are not UTF-8 are replaced when decoded, which can change the length; the
        // ends counted above would then cut the texts in the wrong places.
        if (const QString texto = QString::fromUtf8(bytes); m_numeros.size() + texto.size() == fin) {
            m_numeros += texto;
            return;
        }
        // Drops the ends written by the failed attempt, keeping those of earlier calls, before the
        // loop below writes them again.
        m_finDeNumero.resize(antes);
    }
    for (const auto& [expediente, fila] : orden)
        for (const int numero : numeros) {
            m_numeros += candidatos.value(fila, numero).text();
            m_finDeNumero.push_back(quint32(m_numeros.size()));
        }
}

// With ends 3, 7, 7 and 9, candidate 1 has ends 2 and 3: its declaration number runs from 7 to 7
// and is empty, and its reception number from 7 to 9. The very first text has no end before it and
// starts at 0.
Candidato Seleccion::candidato(int numero) const
{
    const auto numeroDe = [&](int cual) {
        const qsizetype inicio = cual == 0 ? 0 : m_finDeNumero[cual - 1];
        return m_numeros.mid(inicio, m_finDeNumero[cual] - inicio);
    };
    return {m_expedientes[numero], numeroDe(2 * numero), numeroDe(2 * numero + 1)};
}

// Answers with a mark for each known side, by its number, set when at least one of the candidates
// lies on it.
std::vector<char> Seleccion::ladosPresentes(const std::vector<int>& candidatos) const
{
    std::vector<char> presentes(m_lado.size());
    for (const int candidato : candidatos)
        presentes[m_ladoDeCandidato[candidato]] = true;
    return presentes;
}

// Marks the entries of a list that its present candidates use. For a criterion read from the
// sides, `lados` must come from ladosPresentes over the same candidates; for the others it is not
// looked at.
std::vector<char> Seleccion::entradasPresentes(int numero, const std::vector<char>& lados) const
{
    const Lista& lista = m_listas[numero];
    std::vector<char> presentes(lista.entradas.size());
    if (const int enLado = m_enLado[numero]; enLado >= 0) {
        const size_t ancho = m_deLado.size();
        for (size_t lado = 0; lado < lados.size(); ++lado)
            if (lados[lado])
                presentes[m_entradasDeLado[lado * ancho + enLado]] = true;
    } else {
        for (const int candidato : *lista.candidatos)
            presentes[lista.entradaDeCandidato[candidato]] = true;
    }
    return presentes;
}

std::vector<std::vector<Seleccion::Entrada>> Seleccion::entradasDesde(int primera) const
{
    std::vector<std::vector<Entrada>> listas;
    // The lists below a choice share their candidates, and a block side lies under many of them: its
    // lists are read from the sides present, found once for all of them.
    const std::vector<int>* deLados = nullptr;
    std::vector<char> lados;
    for (int numero = primera; numero < std::ssize(m_listas); ++numero) {
        const Lista& lista = m_listas[numero];
        std::vector<Entrada>& entradas = listas.emplace_back();
        // With no candidates loaded the list stays wholly empty, without even "Todas".
        if (m_expedientes.empty())
            continue;
        // exchange remembers this list's candidates and gives back those of the last side list, so
        // the sides are found again only when the two differ. Lists not read from sides do not
        // reach it and leave the memory as it was.
        if (m_enLado[numero] >= 0 && std::exchange(deLados, lista.candidatos.get()) != lista.candidatos.get())
            lados = ladosPresentes(*lista.candidatos);
        const std::vector<char> presentes = entradasPresentes(numero, lados);
        entradas.push_back({"Todas", todas});
        for (size_t entrada = 0; entrada < presentes.size(); ++entrada)
            if (presentes[entrada])
                entradas.push_back(lista.entradas[entrada]);
        // todasAlInicio counts as 1 or 0 entries to skip. When set, "Todas" stays on top;
        // otherwise it is sorted with the rest and falls after codes that begin with a digit.
        std::ranges::sort(entradas | std::views::drop(criterios()[numero].todasAlInicio), {},
                          &Entrada::nombre);
    }
    return listas;
}

// Gives the candidates of this list that meet its own choice; those above were applied when its
// candidates were handed to it. Without a choice the same vector is shared, not copied.
std::shared_ptr<const std::vector<int>> Seleccion::pasan(int numero) const
{
    const Lista& lista = m_listas[numero];
    if (lista.eleccion.isEmpty())
        return lista.candidatos;
    // The code is compared once for each entry, and each candidate's entry, or its side's, is looked up.
    std::vector<char> elegidas(lista.entradas.size());
    // Codes are compared, not texts, so choosing 05 takes every entry with that code, whatever its
    // name.
    for (size_t entrada = 0; entrada < elegidas.size(); ++entrada)
        elegidas[entrada] = lista.entradas[entrada].codigo == lista.eleccion;
    std::vector<int> candidatos;
    if (const int enLado = m_enLado[numero]; enLado >= 0) {
        const size_t ancho = m_deLado.size();
        std::vector<char> lados(m_lado.size());
        for (size_t lado = 0; lado < lados.size(); ++lado)
            lados[lado] = elegidas[m_entradasDeLado[lado * ancho + enLado]];
        for (const int candidato : *lista.candidatos)
            if (lados[m_ladoDeCandidato[candidato]])
                candidatos.push_back(candidato);
    } else {
        for (const int candidato : *lista.candidatos)
            if (elegidas[lista.entradaDeCandidato[candidato]])
                candidatos.push_back(candidato);
    }
    return std::make_shared<const std::vector<int>>(std::move(candidatos));
}

// A choice undoes those of the lists after it, as they were made among other candidates: choosing
// in list 3 clears from 4 on and leaves 0 to 2 alone. An empty `eleccion` stands for no choice.
void Seleccion::elegir(int numero, const QString& codigo)
{
    m_listas[numero].eleccion = codigo.startsWith(todas) ? QString() : codigo;
    const auto candidatos = pasan(numero);
    // They all share one vector, which is also how entradasDesde knows that the sides need finding
    // just once.
    for (Lista& siguiente : m_listas | std::views::drop(numero + 1)) {
        siguiente.eleccion.clear();
        siguiente.candidatos = candidatos;
    }
}

// The last list has received what passed through all the others, so its own choice completes the
// filter. The numbers returned are positions to be given to candidato, not ids, and keep the order
// in which the candidates were added.
std::vector<int> Seleccion::elegidos() const
{
    return *pasan(std::ssize(m_listas) - 1);
}

// Writes the choices as conditions, such as " AND Cuadra='5' ", each beginning with AND so as to
// follow an earlier one; it is empty without choices. Quotes are doubled so that O'HIGGINS does
// not end the literal early, and on a copy, which leaves the choice itself unchanged.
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
