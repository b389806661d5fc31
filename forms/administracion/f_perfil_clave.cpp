/*
 * Asks for a user id and a password typed twice, and answers both in one string. aceptar checks
 * the input, hashes the password and finishes with the padded id followed by the hash; cancelling
 * finishes with no value, which the opening function turns into claveCancelada. The caller cuts
 * the string at anchoDeUsuario.
 */
#include "administracion/f_perfil_clave.h"

#include "prgs/password.h"
#include "ui/base_screens.h"

namespace vask {
namespace {

Message avisoDeUsuario(const QString& texto)
{
    return {texto, Message::Warning, "Crear Usuario"};
}

Message avisoDeClave(const QString& texto)
{
    return {texto, Message::Warning, "Validar Clave"};
}

class f_perfil_clave final : public bcform {
public:
    f_perfil_clave(Opener opener, const QString& usuario, std::function<bool(const QString&)> ocupado)
        : bcform(opener, "f_perfil_clave", "Mantenimiento Clave de Acceso"), ocupado(std::move(ocupado))
    {
        // setValue runs before isEmpty is evaluated, so the box is enabled only when the id passed
        // in was blank. An existing user's id is shown but cannot be changed.
        txtUsuario.setValue(usuario.trimmed()).setEnabled(txtUsuario.isEmpty());
        Column{Form{{txtUsuario}, {txtClave}, {txtConfirmacion}}, Row{Stretch{}, cmdAceptar, cmdCancelar}}
            .attachTo(this);
    }

private:
    void aceptar()
    {
        const QString id = txtUsuario.value().trimmed();
        // The conditions are all evaluated before refuse is called, so ocupado also runs for an
        // empty id and must accept one. Without an ocupado function that check is skipped.
        if (refuse({{id.isEmpty(), avisoDeUsuario("Ingrese Código del Usuario....."), txtUsuario},
                    {ocupado && ocupado(id), avisoDeUsuario("Ese código de usuario ya existe. Elija otro"),
                     txtUsuario},
                    {txtClave.isEmpty(), avisoDeClave("Ingrese Clave....."), txtClave},
                    {txtConfirmacion.isEmpty(), avisoDeClave("Ingrese Confirmación de la Clave....."),
                     txtConfirmacion}}))
            return;
        // A mismatch clears both boxes and leaves the dialog open, since the user cannot tell
        // which of the two was mistyped.
        if (!txtClave.value().isIdentical(txtConfirmacion.value())) {
            txtClave.clear();
            txtConfirmacion.clear();
            say.show(avisoDeClave("Clave invalida....."));
            return txtClave.focus();
        }
        const QString hash = hashPassword(txtClave.text());
        say.show(avisoDeClave("Clave fue actualizada....."));
        // The id is padded or cut to exactly eight characters: "ANA" gets five blanks before the
        // hash. Callers rely on that width to split the answer.
        finish(id.leftJustified(anchoDeUsuario, ' ', true) + hash);
    }

    bctextbox& casilla(const QString& name, const QString& caption)
    {
        // Enter accepts the dialog from any of the three boxes.
        return field(name, caption).chars(8).wide(14).onKey(Qt::Key_Return, [this] { aceptar(); });
    }

    const std::function<bool(const QString&)> ocupado;

    bctextbox& txtUsuario = casilla("txtUsuario", "Usuario").upper();
    bctextbox& txtClave = casilla("txtClave", "Clave").secret();
    bctextbox& txtConfirmacion = casilla("txtConfirmacion", "Confirmar Nueva Clave").secret();
    bccommandbutton& cmdAceptar =
        button("cmdAceptar", "&Aceptar", [this] { aceptar(); }).withPicture("ok").skipTab();
    bccommandbutton& cmdCancelar =
        button("cmdCancelar", "&Cancelar", [this] { finish(); }).withPicture("cancel").cancels().skipTab();
};

} // namespace

QString abrir_f_perfil_clave(Opener opener, const QString& usuario,
                             const std::function<bool(const QString& id)>& ocupado)
{
    const Value resultado = runModal<f_perfil_clave>(opener, usuario, ocupado);
    // An accepted answer has at least the eight characters of the id, so it cannot be mistaken for
    // claveCancelada.
    return resultado.isNull() ? claveCancelada : resultado.text();
}

} // namespace vask
