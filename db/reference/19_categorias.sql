-- What the category letters of each building component mean. Every region starts with the same
-- short descriptions; an office can load its region's official wording over them.

INSERT INTO categoria_muro_columna (region_natural, categoria_muro_columna, descripcion)
SELECT region, letra, descripcion FROM generate_series(1, 3) AS region, (VALUES
    ('A', 'ESTRUCTURAS LAMINARES CURVADAS DE CONCRETO ARMADO'),
    ('B', 'COLUMNAS, VIGAS O PLACAS DE CONCRETO ARMADO O METÁLICAS'),
    ('C', 'PLACAS DE CONCRETO, ALBAÑILERÍA ARMADA O LADRILLO CON COLUMNAS'),
    ('D', 'LADRILLO O SIMILAR, SIN COLUMNAS'),
    ('E', 'ADOBE, TAPIAL O QUINCHA'),
    ('F', 'MADERA'),
    ('G', 'PIRCADO CON MEZCLA DE BARRO'),
    ('H', 'SIN VALOR ASIGNADO'),
    ('I', 'SIN VALOR ASIGNADO'),
    ('J', 'NO TIENE')
) AS categoria (letra, descripcion);

INSERT INTO categoria_techo (region_natural, categoria_techo, descripcion)
SELECT region, letra, descripcion FROM generate_series(1, 3) AS region, (VALUES
    ('A', 'LOSA DE CONCRETO ARMADO CON LUCES MAYORES DE 6 M'),
    ('B', 'ALIGERADOS O LOSAS DE CONCRETO ARMADO INCLINADAS'),
    ('C', 'ALIGERADOS O LOSAS DE CONCRETO ARMADO HORIZONTALES'),
    ('D', 'CALAMINA O FIBROCEMENTO SOBRE VIGUERÍA METÁLICA'),
    ('E', 'MADERA CON MATERIAL IMPERMEABILIZANTE'),
    ('F', 'CALAMINA, FIBROCEMENTO O TEJA SOBRE VIGUERÍA DE MADERA'),
    ('G', 'MADERA RÚSTICA O CAÑA CON TORTA DE BARRO'),
    ('H', 'SIN TECHO'),
    ('I', 'SIN VALOR ASIGNADO'),
    ('J', 'NO TIENE')
) AS categoria (letra, descripcion);

INSERT INTO categoria_piso (region_natural, categoria_piso, descripcion)
SELECT region, letra, descripcion FROM generate_series(1, 3) AS region, (VALUES
    ('A', 'MÁRMOL IMPORTADO O PORCELANATO'),
    ('B', 'MÁRMOL NACIONAL, PARQUET FINO O CERÁMICA IMPORTADA'),
    ('C', 'MADERA FINA MACHIHEMBRADA O TERRAZO'),
    ('D', 'PARQUET DE PRIMERA, LAJAS O CERÁMICA NACIONAL'),
    ('E', 'PARQUET DE SEGUNDA O LOSETA VENECIANA'),
    ('F', 'LOSETA CORRIENTE O CANTO RODADO'),
    ('G', 'LOSETA VINÍLICA O CEMENTO COLOREADO'),
    ('H', 'CEMENTO PULIDO O LADRILLO CORRIENTE'),
    ('I', 'TIERRA COMPACTADA'),
    ('J', 'NO TIENE')
) AS categoria (letra, descripcion);

INSERT INTO categoria_puerta_ventana (region_natural, categoria_puerta_ventana, descripcion)
SELECT region, letra, descripcion FROM generate_series(1, 3) AS region, (VALUES
    ('A', 'ALUMINIO PESADO, MADERA FINA ORNAMENTAL Y VIDRIO INSULADO'),
    ('B', 'ALUMINIO O MADERA FINA DE DISEÑO ESPECIAL Y VIDRIO POLARIZADO'),
    ('C', 'ALUMINIO O MADERA FINA Y VIDRIO TRATADO'),
    ('D', 'VENTANAS DE ALUMINIO Y PUERTAS DE MADERA SELECTA'),
    ('E', 'VENTANAS DE FIERRO Y PUERTAS DE MADERA SELECTA'),
    ('F', 'VENTANAS DE FIERRO Y PUERTAS CONTRAPLACADAS'),
    ('G', 'MADERA CORRIENTE CON MARCOS'),
    ('H', 'MADERA RÚSTICA'),
    ('I', 'SIN PUERTAS NI VENTANAS'),
    ('J', 'NO TIENE')
) AS categoria (letra, descripcion);

INSERT INTO categoria_revestimiento (region_natural, categoria_revestimiento, descripcion)
SELECT region, letra, descripcion FROM generate_series(1, 3) AS region, (VALUES
    ('A', 'MÁRMOL IMPORTADO O MADERA FINA'),
    ('B', 'MÁRMOL NACIONAL O ENCHAPES EN TECHOS'),
    ('C', 'SUPERFICIE CARAVISTA DE ENCOFRADO ESPECIAL'),
    ('D', 'ENCHAPE DE MADERA, LAMINADO O PIEDRA'),
    ('E', 'LADRILLO CARAVISTA'),
    ('F', 'TARRAJEO FROTACHADO Y PINTURA LAVABLE'),
    ('G', 'ESTUCADO DE YESO O BARRO Y PINTURA AL TEMPLE'),
    ('H', 'PINTADO SOBRE LADRILLO RÚSTICO O CONCRETO'),
    ('I', 'SIN REVESTIMIENTO'),
    ('J', 'NO TIENE')
) AS categoria (letra, descripcion);

INSERT INTO categoria_bano (region_natural, categoria_bano, descripcion)
SELECT region, letra, descripcion FROM generate_series(1, 3) AS region, (VALUES
    ('A', 'BAÑOS COMPLETOS DE LUJO CON ENCHAPE FINO'),
    ('B', 'BAÑOS COMPLETOS IMPORTADOS CON MAYÓLICA DECORATIVA'),
    ('C', 'BAÑOS COMPLETOS NACIONALES CON MAYÓLICA DE COLOR'),
    ('D', 'BAÑOS COMPLETOS NACIONALES CON MAYÓLICA BLANCA'),
    ('E', 'BAÑOS CON MAYÓLICA BLANCA PARCIAL'),
    ('F', 'BAÑOS BLANCOS SIN MAYÓLICA'),
    ('G', 'SANITARIOS BÁSICOS'),
    ('H', 'SIN APARATOS SANITARIOS'),
    ('I', 'SIN VALOR ASIGNADO'),
    ('J', 'NO TIENE')
) AS categoria (letra, descripcion);

INSERT INTO categoria_electrica (region_natural, categoria_electrica, descripcion)
SELECT region, letra, descripcion FROM generate_series(1, 3) AS region, (VALUES
    ('A', 'AIRE ACONDICIONADO, ASCENSOR, ALARMAS Y SISTEMA HIDRONEUMÁTICO'),
    ('B', 'BOMBEO DE AGUA, ASCENSOR, TELÉFONO, AGUA FRÍA Y CALIENTE'),
    ('C', 'BOMBEO DE AGUA, TELÉFONO, AGUA FRÍA Y CALIENTE'),
    ('D', 'AGUA FRÍA Y CALIENTE, CORRIENTE TRIFÁSICA Y TELÉFONO'),
    ('E', 'AGUA FRÍA Y CALIENTE, CORRIENTE MONOFÁSICA Y TELÉFONO'),
    ('F', 'AGUA FRÍA Y CORRIENTE MONOFÁSICA'),
    ('G', 'AGUA FRÍA Y CORRIENTE MONOFÁSICA SIN EMPOTRAR'),
    ('H', 'SIN INSTALACIÓN ELÉCTRICA NI SANITARIA'),
    ('I', 'SIN VALOR ASIGNADO'),
    ('J', 'NO TIENE')
) AS categoria (letra, descripcion);
