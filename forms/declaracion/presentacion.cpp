/*
 * Builds the key bar and the closing row of list dialogs, and reworks the captions and grid
 * columns of a page already laid out. presentarComoFormulario walks the tab stops and layouts that
 * exist when it is called, so the page must hold all its boxes by then.
 */
#include "declaracion/presentacion.h"

#include "ui/screen.h"
#include "ui/small_print.h"

#include <QGridLayout>

namespace vask::declaracion {

// The bar has no parent yet, so whoever lays it out takes it over. Key names are read once, here:
// set the shortcuts first.
QWidget& barraDeTeclas(std::initializer_list<QPushButton*> botones)
{
    auto* barra = new QWidget;
    barra->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    auto* celdas = new QGridLayout(barra);
    celdas->setContentsMargins(0, 0, 12, 0);
    celdas->setHorizontalSpacing(3);
    celdas->setVerticalSpacing(0);
    int columna = 0;
    for (QPushButton* boton : botones) {
        celdas->addWidget(boton, 0, columna);
        celdas->addWidget(new QLabel(smallPrint(boton->shortcut().toString())), 1, columna++,
                          Qt::AlignHCenter);
    }
    return *barra;
}

void presentarComoFormulario(QWidget& pagina)
{
    int numero = 0;
    // Boxes without a caption use up no number. The cast throws for a tab stop that is not a
    // Control.
    for (QWidget* caja : tabStops(pagina))
        if (QLabel* rotulo = dynamic_cast<Control&>(*caja).caption())
            rotulo->setText(numbered(++numero, rotulo->text()));
    for (QGridLayout* formulario : pagina.findChildren<QGridLayout*>()) {
        // Setting a width on a column that does not exist would add it to the grid, and the
        // stretch below would then land on an empty column.
        for (const auto& [columna, ancho] : {std::pair{0, anchoDeRotulos}, {1, 128}, {3, 143}})
            if (columna < formulario->columnCount())
                formulario->setColumnMinimumWidth(columna, ancho);
        formulario->setColumnStretch(formulario->columnCount() - 1, 1);
    }
}

Item aceptarOCancelar(Screen& dialogo, Action aceptar)
{
    return Row{Stretch{},
               dialogo.button("cmdAceptar", "&Aceptar", std::move(aceptar)).withPicture("ok").skipTab(),
               dialogo.button("cmdCancelar", "Ca&ncelar", [&dialogo] { dialogo.finish(); })
                   .withPicture("cancel")
                   .skipTab()
                   .cancels()};
}

} // namespace vask::declaracion
