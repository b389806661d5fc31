/*
 * Runs the modal form that creates, corrects or shows a taxpayer. The constructor reads the
 * person's and the taxpayer's rows into two cursors, then builds three panels that edit those same
 * cursors. On saving, the panels validate, their columns are gathered and one transaction writes
 * both rows. The document's key is the form's result, which the opening function turns back into a
 * document. What can be edited depends on the mode and on whether the taxpayer belongs to the
 * session's unit.
 */
#include "contribuyentes/abrir.h"
#include "contribuyentes/ficha/domicilio.h"
#include "contribuyentes/ficha/identidad.h"
#include "contribuyentes/ficha/pension.h"
#include "contribuyentes/ficha_datos.h"
#include "ui/base_screens.h"

namespace vask {
namespace {

/// The taxpayer master: registers, corrects or shows one person and its row as a taxpayer.
class wq_mantenimiento_contribuyente final : public bcformreg {
public:
    wq_mantenimiento_contribuyente(Opener opener, ModoFicha modo, const Documento& documento)
        : bcformreg(opener, "wq_mantenimiento_contribuyente", "Datos del Contribuyente"), m_modo(modo)
    {
        // Must come first: the panels bind to these rows, and esPropio() reads one of them. A new
        // person is looked up with an empty document, which brings the columns that the appended
        // rows need.
        leer(esNuevo() ? Documento{} : documento);
        // The callback reads m_pension when it runs, not now. The pointer is still null here, so
        // the type must not change until all three panels exist.
        m_identidad = new ficha::Identidad(*this, CPersonaReg, CPersonaMunicipioReg, modo, esPropio(),
                                           [this] { m_pension->marcar(false); });
        m_domicilio = new ficha::Domicilio(*this, CPersonaMunicipioReg);
        m_pension = new ficha::Pension(*this, CPersonaReg, CPersonaMunicipioReg);
        Column{*m_identidad, *m_domicilio, *m_pension, cntBotones}.attachTo(this);

        pgrabarcambios = modo != ModoFicha::Ver;
        m_identidad->setEnabled(pgrabarcambios);
        // Address and pension belong to the unit's own row, so they stay closed for another unit's
        // taxpayer even when the names can be edited.
        m_domicilio->setEnabled(pgrabarcambios && esPropio());
        m_pension->setEnabled(pgrabarcambios && esPropio());
        cmdCancelarCambios.setVisible(false);
        cmdDeshacerCambios.setVisible(false);
    }

private:
    bool esNuevo() const { return m_modo == ModoFicha::Crear; }
    /// Of another unit's taxpayer only the names, which all units share, can be changed here.
    bool esPropio() const { return esNuevo() || CPersonaMunicipioReg["sec_ejec"] == session.gcsec_ejec; }

    void leer(const Documento& documento)
    {
        if (!mcargarcursor(CPersonaReg, ficha::persona(documento)) ||
            !mcargarcursor(CPersonaMunicipioReg, ficha::inscripciones(documento)))
            throw Refusal();
        if (esNuevo()) {
            CPersonaReg.append({{"tipo_doc", Documento::dni}});
            CPersonaMunicipioReg.append({{"es_foraneo", "N"},
                                         {"es_inafecto", "N"},
                                         {"es_pensionista", "N"},
                                         {"telefono", 0},
                                         {"remuneracion_pensionista", 0}});
        } else if (CPersonaReg.isEmpty()) {
            throw Refusal(ficha::noRegistrado);
        }
    }

    bool mvalidardatos()
    {
        if (m_identidad->rechazar())
            return false;
        // Evaluation stops at the first refusal, so the clerk is not stopped by several panels at
        // once. The search for a repeated document comes last.
        return !esPropio() || !(m_domicilio->rechazar() || m_pension->rechazar() ||
                                m_domicilio->rechazarForaneoDelDistrito() || m_identidad->rechazarRepetido());
    }

    void MGrabarCambios() override
    {
        const Message fallida{grabacionFallida.text, Message::Question, grabacionFallida.title};
        // The form closes only after the transaction has succeeded; otherwise it stays open with
        // what was typed.
        if (mvalidardatos() && transact([this](db::Transaction& tx) { grabar(tx); }, fallida))
            finish(m_identidad->documento().clave());
    }

    void grabar(db::Transaction& tx)
    {
        const ficha::Llave llave{session.gcsec_ejec, m_identidad->documento()};
        // The exemption is added by hand because its box is in the identity panel, whose nombres()
        // returns only the person's columns.
        const Record contribuyente = m_domicilio->columnas()
                                         .with(m_pension->columnas())
                                         .set("es_inafecto", CPersonaMunicipioReg["es_inafecto"]);
        if (esNuevo())
            return ficha::crear(tx, llave, m_identidad->nombres().set("direccion", " "),
                                contribuyente.with({{"fecha_inscripcion", session.today()}}));
        // The names are written whichever unit owns the taxpayer. The taxpayer's row is written
        // only for the session's unit, which is also the one in the key.
        ficha::modificarPersona(tx, llave.documento, m_identidad->nombres());
        if (esPropio())
            ficha::modificarContribuyente(tx, llave, contribuyente);
    }

    const ModoFicha m_modo;
    Cursor& CPersonaReg = mcrearcursor("CPersonaReg");
    Cursor& CPersonaMunicipioReg = mcrearcursor("CPersonaMunicipioReg");
    // Made once the rows that they show have been read.
    ficha::Identidad* m_identidad = nullptr;
    ficha::Domicilio* m_domicilio = nullptr;
    ficha::Pension* m_pension = nullptr;
};

} // namespace

std::optional<Documento> abrir_wq_mantenimiento_contribuyente(Opener opener, ModoFicha modo,
                                                              const Documento& documento)
{
    return Documento::deClave(runModal<wq_mantenimiento_contribuyente>(opener, modo, documento));
}

} // namespace vask
