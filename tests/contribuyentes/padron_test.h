#pragma once

#include "contribuyentes/abrir.h"
#include "support/clerk.h"

namespace vask::test {

/// The demo municipality, and beside it a second unit.
class PadronTest : public ScreenTest {
protected:
    static constexpr int otraUnidad = 100002;

    PadronTest() : ScreenTest(Data::Demo)
    {
        given("INSERT INTO entidad_estado VALUES (100002, 'OTRA MUNICIPALIDAD', '08', '01', '01')");
    }

    /// A bare taxpayer with this DNI, and the person when there is none.
    void inscribir(const QString& dni, int unidad = unit)
    {
        given(
            QString(
                R"(INSERT INTO persona VALUES ('01', '%1', 'ZUTANO', 'DE TAL', 'JUAN') ON CONFLICT DO NOTHING;
                         INSERT INTO persona_municipio (persona_municipio_id, sec_ejec, tipo_doc, num_doc)
                         VALUES (nextval('persona_municipio_seq'), %2, '01', '%1'))")
                .arg(dni)
                .arg(unidad));
    }
    void inscribirEnOtraUnidad(const QString& dni) { inscribir(dni, otraUnidad); }

    /// These columns of the person and of each of its rows as a taxpayer.
    QStringList guardado(const QString& numero, const QString& columnas)
    {
        return rows("SELECT " + columnas +
                        " FROM persona JOIN persona_municipio USING (tipo_doc, num_doc)"
                        " WHERE num_doc = :numero ORDER BY persona_municipio.sec_ejec",
                    {{"numero", numero}});
    }

    std::optional<Documento> elegido;
};

} // namespace vask::test
