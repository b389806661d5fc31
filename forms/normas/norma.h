#pragma once

#include "cursor/data_session.h"

namespace vask::normas {

/// The values of tipo_ordenanza.
enum class Motivo { Ninguno, Calendario, Prorroga, Amnistia, Descuento, Tasa };

inline constexpr int impuestoPredial = 1;

// The letters of estado and estado_envio, which always change together.
inline const QString pendiente = "P";
inline const QString aprobada = "A";
inline const QString rechazada = "R";

inline const QStringList claveDeLinea{"tributo", "ano_aplicacion"};
inline const QStringList claveDeTramo{"tributo", "ano_aplicacion", "ordenanza_tramo"};

/// The columns of a header, in the list of norms and in the norm being entered.
extern const QString camposDeCabecera;

/// The norm being entered: its header, its tribute lines, their brackets, and each bracket's instalments and
/// block sides. The entry screen owns the cursors and its dialogs share them. They hold one norm, so a detail
/// row gets its unit and its norm only when it is saved.
struct Norma {
    /// Creates the cursors, with every change pending until it is accepted.
    static Norma crear(DataSession& cursors);
    /// The cursors that an opener created.
    explicit Norma(const DataSession& cursors);

    /// 0 until the first save.
    qint64 id() const { return cur_nota["ordenanza"].integer(); }
    Motivo motivo() const { return static_cast<Motivo>(cur_nota["tipo_ordenanza"].toInt()); }
    bool estaAprobada() const { return cur_nota["estado_envio"] == aprobada; }
    std::vector<Cursor*> detalles() const;
    bool tieneCambios() const;
    /// There is a line and, unless the norm is a rate, the first one starts with a bracket with instalments.
    bool tieneEstructura() const;

    CursorRow agregarLinea(const Record& valores);
    /// Adds to the line the norm's next bracket, with instalments that have no dates yet. Answers its key.
    Record agregarTramo(const CursorRow& linea, const QString& descripcion, int numeroDeCuotas);

    Cursor& cur_nota;
    Cursor& lineas;
    Cursor& tramos;
    Cursor& cuotas;
    Cursor& lados;
    Cursor& cur_tipo_registro;
    Cursor& cur_ind_inclusion;
};

} // namespace vask::normas
