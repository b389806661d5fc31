/*
 * Runs two dialogs that store the hash of a new password, both built on one base. The base owns
 * the common boxes and buttons; its accept button calls the virtual aceptar, where each dialog
 * makes its own checks and then hands actualizar the function that writes inside the transaction.
 * One dialog demands the current password, the other a supervisor session, and the second also
 * saves the user's type and the Contador tick.
 */
#include "administracion/abrir.h"
#include "administracion/claves_datos.h"
#include "prgs/password.h"
#include "ui/base_screens.h"

namespace vask {
namespace {

/// What the two password dialogs share.
class ClaveDeAcceso : public bcform {
protected:
    ClaveDeAcceso(Opener opener, const QString& name) : bcform(opener, name, "Clave de acceso") {}

    virtual void aceptar() = 0;

    QString id() const { return txtUsuario.value().trimmed(); }

    bctextbox& casillaDeClave(const QString& name, const QString& caption)
    {
        // The current password goes through this too, so it is typed under the same upper() rule
        // as the new one was when its hash was made.
        return field(name, caption).chars(15).wide(20).upper().secret();
    }

    /// When the check fails, says so and empties its box.
    bool rechazar(bool falla, const QString& nota, bctextbox& casilla)
    {
        if (falla)
            casilla.clear();
        // True means refused, so callers can join checks with || and stop at the first that fails.
        return refuse(Message::Note, {{falla, nota, casilla}});
    }

    /// Checks the new password, has its hash stored, and closes.
    void actualizar(const std::function<void(db::Transaction&, const QString& hash)>& grabar)
    {
        if (rechazar(txtNueva.isEmpty(), "Ingrese nueva clave", txtNueva) ||
            rechazar(!sameName(txtNueva.value().trimmed(), txtConfirmacion.value().trimmed()),
                     "Confirme nueva clave", txtConfirmacion))
            return;
        // Hashed before the transaction begins, so that only the write happens within it.
        const QString hash = hashPassword(txtNueva.text());
        // After a failed write the dialog stays open with what was typed.
        if (!transact([&](db::Transaction& tx) { grabar(tx, hash); }))
            return;
        say.information("Ok... Clave actualizada", "Actualizar Clave");
        finish();
    }

    bctextbox& txtUsuario =
        field("txtUsuario", "Usuario :").chars(8).wide(20).upper().setValue(session.gcuserid);
    bctextbox& txtNueva = casillaDeClave("txtNueva", "Nueva clave :");
    bctextbox& txtConfirmacion = casillaDeClave("txtConfirmacion", "Confirmar nueva clave :");
    bccommandbutton& cmdAceptar = iconButton("cmdAceptar", "ok", "Aceptar", [this] { aceptar(); });
    bccommandbutton& cmdCancelar =
        iconButton("cmdCancelar", "cancel", "Cancelar", [this] { finish(); }).cancels();
};

/// Changes the password of whoever can give the current one.
class f_usercla final : public ClaveDeAcceso {
public:
    explicit f_usercla(Opener opener) : ClaveDeAcceso(opener, "f_usercla")
    {
        txtUsuario.skipTab();
        Column{Form{{txtUsuario}, {txtActual}, {txtNueva}, {txtConfirmacion}},
               Row{Stretch{}, cmdAceptar, cmdCancelar}}
            .attachTo(this);
    }

private:
    void aceptar() override
    {
        const std::optional<claves::Usuario> usuario = claves::buscar(session, id());
        // Checked for an unknown user too, so that the wait is the same.
        const bool correcta = passwordMatches(txtActual.text(), usuario ? usuario->hash : QString());
        // An unknown user is reported first; || then skips rechazar, so the password box keeps its
        // text.
        if (refuse(Message::Note, {{!usuario, "Usuario incorrecto, Intente de nuevo", txtUsuario}}) ||
            rechazar(!correcta, "Clave incorrecta, Intente de nuevo", txtActual))
            return;
        actualizar([this](db::Transaction& tx, const QString& hash) {
            claves::grabarClave(tx, session, id(), hash);
        });
    }

    bctextbox& txtActual = casillaDeClave("txtActual", "Clave de acceso :");
};

/// Lets a supervisor set any user's password and type.
class f_userclasp final : public ClaveDeAcceso {
public:
    explicit f_userclasp(Opener opener) : ClaveDeAcceso(opener, "f_userclasp")
    {
        // Thrown from the constructor, so for anyone else no dialog comes into being.
        if (!session.glsupervisor)
            throw Refusal("Esta opción es solo para supervisores");
        // The box starts with the session's user and nobody has left it yet, hence the direct call
        // that follows.
        txtUsuario.onLeave([this] { mostrarUsuario(); });
        mostrarUsuario();
        Column{Form{{txtUsuario}, {txtNueva}, {txtConfirmacion}, {optTipo}, {chkContador}},
               Row{Stretch{}, cmdAceptar, cmdCancelar}}
            .attachTo(this);
    }

private:
    // The values are the positions of the captions in optTipo, counted from 1, so both must keep
    // the same order.
    enum Tipo { Usuario = 1, Supervisor };

    /// The controls start from what the user is, so that a new password changes nothing else.
    void mostrarUsuario()
    {
        // Leaving the box with the same id must not overwrite a type or tick already chosen for
        // that user.
        if (id() == mostrado)
            return;
        // An id that isn't found yields a default Usuario, so the controls don't keep the values
        // of the user shown before.
        const claves::Usuario usuario = claves::buscar(session, id()).value_or(claves::Usuario{});
        optTipo.setValue(int{usuario.supervisor ? Supervisor : Usuario});
        chkContador.setValue(usuario.contador);
        mostrado = id();
    }

    void aceptar() override
    {
        if (refuse(Message::Note, {{id().isEmpty(), "Ingrese usuario", txtUsuario}}))
            return;
        actualizar([this](db::Transaction& tx, const QString& hash) {
            claves::grabarUsuario(tx, session, id(),
                                  {hash, optTipo.value().toInt() == Supervisor, chkContador.isTicked()});
        });
    }

    QString mostrado;
    bcoptiongroup& optTipo = options("optTipo", "Tipo de Usuario :", {"Usuario", "Supervisor"});
    bccheckbox& chkContador = check("chkContador", "Contador :");
};

} // namespace

void abrir_f_usercla(Opener opener)
{
    openModeless<f_usercla>(opener);
}

void abrir_f_userclasp(Opener opener)
{
    openModeless<f_userclasp>(opener);
}

} // namespace vask
