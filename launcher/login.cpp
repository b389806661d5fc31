/*
 * Identifies the clerk with one or two modal dialogs. AccessDialog supplies the boxes and buttons
 * they share and leaves the work to the virtual accept: FirstSupervisor creates a user in a
 * transaction, and Login checks the credentials and has the session filled. Each ends with true on
 * success, and identifyUser uses that answer to decide whether to continue.
 */
#include "launcher/login.h"

#include "launcher/acceso_datos.h"
#include "prgs/password.h"
#include "ui/screen.h"

namespace vask {
namespace {

/// What the two dialogs share. Each hands back true when it has done its work.
class AccessDialog : public Screen {
protected:
    AccessDialog(Opener opener, const QString& name, const QString& title) : Screen(opener, name, title)
    {
        allowCloseBox();
    }

    virtual void accept() = 0;

    // Used for the password and for its confirmation, so that both boxes have the same length
    // limit and a long password isn't cut in just one of them.
    bctextbox& passwordField(const QString& name, const QString& caption)
    {
        return field(name, caption).chars(15).wide(20).secret();
    }

    /// An Enter that finds the box empty was meant for the one before, which moved on when it became full.
    static void onEnterKey(bctextbox& box, Action action)
    {
        // The box is captured by reference, which holds because the handler is kept by that same
        // box.
        box.onKey(Qt::Key_Return, [&box, action = std::move(action)] {
            if (!box.isEmpty())
                action();
        });
    }

    bctextbox& usuario = field("txtUsuario", "Usuario").chars(8).wide(20).upper();
    bctextbox& clave = passwordField("txtClave", "Clave");
    // The lambda puts off the virtual call until the button is pressed. During this constructor
    // accept is still pure, so it must not be called directly.
    bccommandbutton& aceptar = button("cmdAceptar", "&Aceptar", [this] { accept(); }).withPicture("ok");
    bccommandbutton& salir = button("cmdSalir", "&Salir", [this] { finish(); }).withPicture("exit").cancels();
};

class Login final : public AccessDialog {
public:
    explicit Login(Opener opener) : AccessDialog(opener, "login", "Ingreso al Sistema")
    {
        onEnterKey(clave, [this] { accept(); });
        Column{Group{"Identifíquese", Form{{usuario}, {clave}}}, Row{Stretch{}, aceptar, salir}}.attachTo(
            this);
    }

private:
    void accept() override
    {
        if (acceso::logIn(session, usuario.text(), clave.text()))
            return finish(true);
        // The same words for every cause, so that they don't tell which users exist.
        say.warning("Usuario o clave incorrectos");
        // Only the password is emptied. The user code stays, ready to be corrected.
        clave.clear();
        usuario.focus();
    }
};

class FirstSupervisor final : public AccessDialog {
public:
    explicit FirstSupervisor(Opener opener) : AccessDialog(opener, "primer_supervisor", "Primer Supervisor")
    {
        // Enter goes on to the confirmation here, and only the last box submits.
        onEnterKey(clave, [this] { moveOn(); });
        onEnterKey(confirmacion, [this] { accept(); });
        Column{"Esta unidad aún no tiene usuarios. Cree su primer supervisor:\n"
               "tendrá todo el menú y podrá dar acceso a los demás.",
               Group{"Supervisor", Form{{usuario}, {clave}, {confirmacion}}}, Row{Stretch{}, aceptar, salir}}
            .attachTo(this);
    }

private:
    void accept() override
    {
        if (refuse({{usuario.isEmpty(), "Ingrese el código del usuario", usuario},
                    {clave.isEmpty(), "Ingrese la clave", clave},
                    {!sameName(clave.value().trimmed(), confirmacion.value().trimmed()),
                     "La clave y su confirmación no coinciden", confirmacion}}))
            return;

        const QString id = usuario.value().trimmed();
        // Hashed before the transaction opens, so that the lock on the users table isn't held
        // during this work.
        const QString hash = hashPassword(clave.text());
        if (transact([&](db::Transaction& tx) { acceso::createFirstSupervisor(tx, id, hash); }))
            say.information("El supervisor " + id + " fue creado. Ingrese ahora con su clave.");
        // Asks the database instead of relying on transact's result: if another workstation
        // created the supervisor first, the creation is refused here, yet the unit has a user and
        // the login can follow.
        if (acceso::unitHasUsers(connection))
            finish(true);
        else
            usuario.focus();
    }

    bctextbox& confirmacion = passwordField("txtConfirmacion", "Confirmar clave");
};

} // namespace

bool identifyUser(Session& session)
{
    // The first dialog is skipped when users exist, and the login when the first dialog was
    // abandoned. Creating the supervisor doesn't log anyone in, so the login still follows it.
    return (acceso::unitHasUsers(session.GoConnDataSource) || runModal<FirstSupervisor>(session).flag()) &&
           runModal<Login>(session).flag();
}

} // namespace vask
