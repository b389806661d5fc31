#pragma once

#include "declaracion/abrir.h"
#include "support/clerk.h"

namespace vask::test {

inline const QString grabacionSatisfactoria = "Grabacion satisfactoria";
inline const auto enUso = Has("se encuentra en uso por otro usuario");

/// The demo's next declaration is 60 and its next property 44. Taxpayer N has the DNI 900000NN.
class DeclaracionTest : public ScreenTest {
protected:
    enum Tecla { Buscar = Qt::Key_F3, Nuevo = Qt::Key_F5, Grabar, Restaurar, Eliminar, Modificar };

    explicit DeclaracionTest(int tipo) : ScreenTest(Data::Demo)
    {
        open(abrir_wq_predio_llenado, Value(tipo));
    }

    void pulsar(Tecla tecla) { press(static_cast<Qt::Key>(tecla)); }
    QStringList grabar()
    {
        pulsar(Grabar);
        return said();
    }

    /// Loads the first declaration listed for a document, given as its type and number.
    void cargar(const QString& documento)
    {
        pulsar(Buscar);
        // The full number has moved on to the list: the first Enter confirms that, the second accepts.
        type(documento + "\n\n");
        ASSERT_THAT(said(), ElementsAre(Has("Proceso culminado de Recuperación del Expediente ")));
    }

    /// A new declaration of taxpayer 12, filled up to its motive.
    void empezar(const QString& motivo)
    {
        pulsar(Nuevo);
        type("0190000012");
        type("900\n1503202677\n\n" + motivo);
    }

    /// From the development on: DOS DE MAYO, odd side of block 1, whose tariff is 218.00.
    void ubicar(const QString& numero) { type("1\n3\nd\n1\n1" + numero + "\n\n\n\n\n\n\n"); }

    /// A new declaration that lacks nothing, on page 2.
    void llenar(const QString& numero = "133")
    {
        empezar("04\n\n\t\t");
        ubicar(numero);
        type("0102\n\n\n0101");
        alt('C');
        type("\t700\n");
    }

    void menuDeLineas(const QString& opcion)
    {
        alt('L');
        chooseFromMenu("GrdConstruccion", opcion + " Registro");
    }

    /// The enabled buttons of the toolbar, but for Exit and those of the taxpayer.
    QString barra() const
    {
        QStringList activos;
        for (const char* boton : {"cmdnew", "cmdsave", "cmdrestore", "cmddelete", "Cmdmodify",
                                  "cbBusqueda_Expediente", "cmdAno_Aplicacion"})
            if (enabled(boton))
                activos << widget(boton).toolTip().section(' ', 0, 0);
        return activos.join(' ');
    }

    QStringList guardado(const QString& tabla, const QString& columnas, int id = 60)
    {
        return rows(QString("SELECT %1 FROM %2 WHERE predio_expediente_id = %3 ORDER BY 1")
                        .arg(columnas, tabla)
                        .arg(id));
    }

    /// By some other workstation's account.
    bool bloqueada(int id)
    {
        return scalar("SELECT vRespuesta1 FROM util.bloqueaPredioExpediente(100001, :id)", {{"id", id}}) == 1;
    }
};

class Declarativa : public DeclaracionTest {
protected:
    Declarativa() : DeclaracionTest(2) {}
};

class Informativa : public DeclaracionTest {
protected:
    Informativa() : DeclaracionTest(1) {}
};

} // namespace vask::test
