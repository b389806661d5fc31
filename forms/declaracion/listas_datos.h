#pragma once

#include "catastro/niveles_datos.h"
#include "db/executor.h"
#include "declaracion/codigos.h"

/// The lists behind the coded boxes. Each answers codigo and descripcion, in code order.
namespace vask::declaracion::listas {

db::Query tiposDeDocumento();
/// In name order.
db::Query contribuyentes(const Value& tipo_doc);

db::Query urbanoRural();
db::Query motivos(Clase clase);
/// A list of codigo_general_det.
db::Query generales(const QString& lista);
db::Query condiciones();
/// Those of any year in which the taxpayer is named, each with its state.
db::Query expedientesDe(const Value& propietario);
db::Query tiposDeTransferencia();

db::Query tiposDePredio();
db::Query estadosDeConstruccion();
db::Query grupos();
db::Query subGrupos(const Value& grupo);
db::Query usos(const Value& grupo, const Value& subGrupo);
db::Query clasificaciones();

/// What the boxes of a location list beside codigo: its descripcion, "NAME (TYPE)" for a development and a
/// street, "IMPAR", "PAR" or "AMBOS" for a side, which also answers its cuadra_lado_id.
const predios::Textos& ubicacion();

db::Query materiales();
db::Query estadosDeConservacion();
db::Query meses();
/// Also valor, the letter's unit value in that year, or 0.
db::Query letras(const Componente& componente, int region, int ano);

} // namespace vask::declaracion::listas
