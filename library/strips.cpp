#include "library/strips.h"

#include <QtWidgets>

namespace vask {
namespace {

QHBoxLayout& stripOf(Panel& panel)
{
    auto* strip = new QHBoxLayout(&panel);
    strip->setContentsMargins({});
    strip->setAlignment(Qt::AlignLeft);
    return *strip;
}

bccommandbutton& closer(Panel& panel, const QString& caption)
{
    return panel.button(QString(caption).remove('&'), caption, [&panel] { panel.owner().finish(); })
        .cancels();
}

} // namespace

edittools::edittools(Screen& screen) : Panel(screen, "edittools")
{
    Row{iconButton("cut", "cut.bmp", "Cut Text", {}), iconButton("copy", "copy.bmp", "Copy Text", {}),
        iconButton("paste", "paste.bmp", "Paste Text", {}),
        iconButton("undo", "undo.bmp", "Undo Change To Text", {})}
        .attachTo(this);
}

exittool::exittool(Screen& screen) : Panel(screen, "exittool")
{
    Row{iconButton("close", "close.bmp", "Close Form", [this] { owner().finish(); }).skipsChecks()}.attachTo(
        this);
}

vcr::vcr(Screen& screen) : Panel(screen, "vcr")
{
    const auto announcing = [this](const QString& note) { return [=, this] { say.flash(note); }; };
    Row{iconButton("cmdTop", "first.bmp", "First Record", announcing("Top")),
        iconButton("cmdprior", "prior.bmp", "Previous Record In Order", announcing(" Prior")),
        iconButton("cmdNext", "next.bmp", "Next Record In Order", announcing(" Next")),
        iconButton("cmdBottom", "bottom.bmp", "Last Record", announcing("bottom"))}
        .attachTo(this);
}

bccommandvouc::bccommandvouc(Screen& screen) : Panel(screen, "bccommandvouc")
{
    QHBoxLayout& strip = stripOf(*this);
    for (const QString key : {"F1=ayuda", "F2=crea", "F3=anula", "Alt+H=H.Anexa", "Alt+M=Metas", "F4=extorno",
                              "F7=graba", "F8=rebaja", "F9=devolución"})
        strip.addWidget(&button(key, key, {}));
    strip.addWidget(&closer(*this, "Escape"));
}

editreports::editreports(Screen& screen) : Panel(screen, "editreports")
{
    Row{button("Pantalla", "&Pantalla", {}), button("Archivo", "&Archivo", {}),
        button("Imprimir", "&Imprimir", {}), closer(*this, "&Cancelar")}
        .attachTo(this);
}

bccommandgroup::bccommandgroup(Screen& screen, const QStringList& captions) : Panel(screen, "bccommandgroup")
{
    QHBoxLayout& strip = stripOf(*this);
    for (const QString& caption : captions)
        strip.addWidget(&button(caption, caption, [this, number = strip.count() + 1] { value = number; }));
}

bcpageframe::bcpageframe(Panel& panel, const QString& name) : Pages(panel, panel.owner(), name)
{
    onTurn([&panel] { panel.say.flash("ui enable entered"); });
}

bcdragicon::bcdragicon(Panel& panel, const QString& name) : bccommandbutton(panel, panel.owner(), name) {}

void bcdragicon::mousePressEvent(QMouseEvent* event)
{
    m_home = pos();
    m_grip = event->pos();
}

void bcdragicon::mouseMoveEvent(QMouseEvent* event)
{
    move(mapToParent(event->pos()) - m_grip);
}

void bcdragicon::mouseReleaseEvent(QMouseEvent*)
{
    if (oktoreset)
        move(m_home);
}

bcreportform::bcreportform(Opener opener, const QString& name) : Screen(opener, name, " ")
{
    allowCloseBox();
}

void bcformset::moveoffgrid()
{
    if (cmdfocuscontrol && dynamic_cast<bcgrid*>(current()))
        cmdfocuscontrol->focus();
}

bcformnew::bcformnew(Opener opener, const QString& name, const QString& title)
    : ButtonPanelScreen(opener, name, title)
{
    cntBotones.holding(Row{Stretch{}, panelButton("cmdCancelarCambios", &pcancelarcambios),
                           panelButton("cmdDeshacerCambios", &pdeshacercambios),
                           panelButton("cmdNuevoRegistro", &pnuevoregistro),
                           panelButton("cmdGrabarCambios", &pgrabarcambios), panelButton("cmdUltimoRegistro"),
                           panelButton("cmdPrimerRegistro"), panelButton("cmdAnteriorRegistro"),
                           panelButton("cmdSiguienteRegistro"), panelButton("cmdImprimir", &pimprimir),
                           panelButton("cmdBuscar", &pbuscar), panelButton("cmdSalir", &psalir)});
}

bcgrid& bcformnew::resultGrid(Cursor& rows, Col column)
{
    return grid("grdLista", rows, {column.stretch()}).menu([this](Menu& menu) { valida_popup(menu); });
}

} // namespace vask
