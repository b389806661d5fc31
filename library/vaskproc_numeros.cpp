#include "library/vaskproc_numeros.h"

#include "base/text.h"

namespace vask {
namespace {

/// The word of one position of a group: 0 the hundreds, 1 the tens, 2 the units.
QString porcientos(const QString& grupo, int posicion)
{
    static const QStringList unidades{"",     "UNO",   "DOS",     "TRES",  "CUATRO", "CINCO",
                                      "SEIS", "SIETE", "OCHO",    "NUEVE", "DIEZ",   "ONCE",
                                      "DOCE", "TRECE", "CATORCE", "QUINCE"};
    static const QStringList decenas{"",          "DIEZ",    "VEINTE",  "TREINTA", "CUARENTA",
                                     "CINCUENTA", "SESENTA", "SETENTA", "OCHENTA", "NOVENTA"};
    static const QStringList prefijos{"",          "DIECI",   "VEINTI",  "TREINTI", "CUARENTI",
                                      "CINCUENTI", "SESENTI", "SETENTI", "OCHENTI", "NOVENTI"};
    static const QStringList centenas{
        "",           "CIENTO",      "DOSCIENTOS",  "TRESCIENTOS", "CUATROCIENTOS",
        "QUINIENTOS", "SEISCIENTOS", "SETECIENTOS", "OCHOCIENTOS", "NOVECIENTOS"};

    const int cifra = grupo.mid(posicion, 1).toInt();
    const int resto = grupo.right(2).toInt();
    const bool unaPalabra = resto >= 11 && resto <= 15;
    if (cifra == 0)
        return {};
    if (posicion == 0)
        return centenas[cifra] + ' ';
    if (posicion == 2)
        return unidades[unaPalabra ? resto : cifra] + ' ';
    if (resto % 10 == 0)
        return decenas[cifra] + ' ';
    return unaPalabra ? QString() : prefijos[cifra];
}

} // namespace

QString letras(const QString& grupo, int rango)
{
    QString palabras = porcientos(grupo, 0) + porcientos(grupo, 1) + porcientos(grupo, 2);
    if (rango > 1)
        palabras.replace("UNO", "UN");
    return palabras == "CIENTO " ? "CIEN " : palabras;
}

QString LETREO(Decimal importe, int moneda)
{
    if (importe < 0.01_d)
        return {};
    const QString cifras = zeroPad(importe.toInteger(), 12);
    if (cifras.size() > 12)
        throw std::overflow_error("El importe es demasiado grande para escribirlo en letras");
    const auto miles = [](const QString& grupo) {
        return grupo == "000" ? QString() : letras(grupo, 2) + "MIL ";
    };

    QString palabras = miles(cifras.left(3)) + letras(cifras.mid(3, 3), 3);
    if (const int millones = cifras.left(6).toInt(); millones > 0)
        palabras += millones == 1 ? "MILLON " : "MILLONES ";
    palabras += miles(cifras.mid(6, 3)) + letras(cifras.right(3), 1);

    const qint64 centimos = ((importe - importe.toInteger()) * 100).toInteger();
    return palabras + (importe > 1 ? "Y " : "") + zeroPad(centimos, 2) + "/100 " +
           (moneda == 1 ? "NUEVOS SOLES" : "DOLARES AMERICANOS");
}

Decimal vk_round(Decimal valor, int decimales)
{
    return decimales >= 0 ? valor.rounded(decimales) : vk_round(valor * 0.1_d, decimales + 1) * 10;
}

QString strzero(Decimal valor, int ancho)
{
    const QString cifras = zeroPad(valor.rounded(0).toInteger(), ancho);
    return cifras.size() > ancho ? QString(ancho, '*') : cifras;
}

bool SoloNumero(const QString& texto)
{
    return std::ranges::all_of(texto.trimmed(), [](QChar c) { return c >= '0' && c <= '9'; });
}

int CONCILIA(const QString& numero)
{
    int suma = 0;
    for (int lugar = 0; lugar < 8; ++lugar) {
        const int ponderada = numero.mid(lugar, 1).toInt() * (1 + lugar % 2);
        suma += ponderada > 9 ? ponderada - 9 : ponderada;
    }
    return (10 - suma % 10) % 10;
}

int DEVUELVE_NOMBRE(const QString& ruta)
{
    return static_cast<int>(ruta.lastIndexOf('\\')) + 2;
}

} // namespace vask
