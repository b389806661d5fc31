#include "declaracion/presentacion.h"

#include "base/text.h"

#include <QGridLayout>

namespace vask::declaracion {
namespace {

QString menudo(const QString& texto)
{
    return "<span style='font-size: 10px; color: #6b727c'>" + texto + "</span>";
}

} // namespace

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
        celdas->addWidget(new QLabel(menudo(boton->shortcut().toString())), 1, columna++, Qt::AlignHCenter);
    }
    return *barra;
}

void presentarComoFormulario(QWidget& pagina)
{
    int numero = 0;
    for (QWidget* caja : tabStops(pagina))
        if (QLabel* rotulo = dynamic_cast<Control&>(*caja).caption())
            rotulo->setText(numerado(++numero, rotulo->text()));
    for (QGridLayout* formulario : pagina.findChildren<QGridLayout*>()) {
        for (const auto& [columna, ancho] : {std::pair{0, anchoDeRotulos}, {1, 128}, {3, 143}})
            if (columna < formulario->columnCount())
                formulario->setColumnMinimumWidth(columna, ancho);
        formulario->setColumnStretch(formulario->columnCount() - 1, 1);
    }
}

QString numerado(int numero, const QString& rotulo)
{
    return menudo(zeroPad(numero, 2)) + ' ' + rotulo.toHtmlEscaped();
}

} // namespace vask::declaracion
