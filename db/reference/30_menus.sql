-- The menu profiles, and the template from which each user's menu is granted.

INSERT INTO menus (cmenu_id, cmenuname) VALUES
    ('00', 'Menú Administración'),
    ('03', 'Menú Rentas'),
    ('13', 'Menú Tesorería');

-- The three profiles start alike; an office then trims each in the template editor.
-- "\<" marks the access key of a prompt.
INSERT INTO users_menu (cuser_id, cmenu_id, titulo, titulo_sec, tipo, orden, nombre)
SELECT 'RUZADEVE', cmenu_id, titulo, '00', 'Menu', titulo, nombre
  FROM menus, (VALUES
    ('01', '\<Sistema'),
    ('02', '\<Contribuyentes'),
    ('03', 'Ca\<tastro'),
    ('04', '\<Declaraciones'),
    ('05', '\<Normas'),
    ('06', 'Ca\<ja y Saldos'),
    ('07', '\<Reportes'),
    ('08', 'Ad\<ministración')
  ) AS titulos (titulo, nombre);

-- Title 01 is shown to every user, granted or not. The exit bar must begin with the plain word
-- "Salir", by which the menu previews know it.
INSERT INTO users_opcion (cuser_id, cmenu_id, titulo, titulo_sec, opcion, tipo, orden, nombre, comando)
SELECT 'RUZADEVE', cmenu_id, titulo, '00', opcion,
       CASE nombre WHEN '\-' THEN 'Separador' ELSE 'Barra' END, opcion, nombre, comando
  FROM menus, (VALUES
    ('01', '01', '\<Clave de Acceso',                  'VK_CLAVE'),
    ('01', '02', '\<Acerca de VASK',                   'f_acercade'),
    ('01', '03', '\-',                                 NULL),
    ('01', '04', 'Salir',                              'VK_SALIR'),

    ('02', '01', '\<Mantenimiento de Contribuyentes',  'wq_busqueda_contribuyente'),

    ('03', '01', '\<Sectores y Manzanas',              'wq_ct_mant_sectores'),
    ('03', '02', '\<Habilitaciones',                   'wq_mant_habilitaciones'),
    ('03', '03', '\<Vías',                             'wq_mant_vias'),
    ('03', '04', '\<Cuadras y Lados',                  'wq_mant_cuadra_lado'),
    ('03', '05', '\<Predios',                          'wq_mant_predio'),
    ('03', '06', '\-',                                 NULL),
    ('03', '07', '\<Aranceles',                        'wq_arancel'),
    ('03', '08', 'Valores \<Unitarios de Edificación', 'wq_mant_categorias'),
    ('03', '09', 'Cuadro de \<Depreciación',           'wq_mant_depreciacion'),

    ('04', '01', 'Declaración Jurada \<Informativa',   'wq_predio_llenado(1)'),
    ('04', '02', 'Declaración Jurada \<Declarativa',   'wq_predio_llenado(2)'),

    ('05', '01', '\<Ingreso de Normas Municipales',    'wq_nota_ordenanza_lista'),
    ('05', '02', '\<Aprobación de Normas',             'wq_aprob_nota_ordenanza'),
    ('05', '03', '\-',                                 NULL),
    ('05', '04', 'Intereses Mensuales (IPM y \<TIM)',  'wq_mant_intereses'),

    ('06', '01', '\<Caja',                             'wq_caja'),
    ('06', '02', '\-',                                 NULL),
    ('06', '03', '\<Saldos Iniciales',                 'wq_saldo_inicial'),
    ('06', '04', '\<Aprobación de Saldos',             'wq_saldo_inicial_aprobacion'),

    ('07', '01', '\<Declaraciones y Hojas de Resumen', 'wq_rep_dju_masivos_backup'),
    ('07', '02', 'Reportes \<Generales',               'wq_reportes_maestros_rentas'),

    ('08', '01', '\<Año de Cálculo',                   'cambia_ano'),
    ('08', '02', '\-',                                 NULL),
    ('08', '03', 'Perfil de Acceso por \<Usuario',     'f_perfil_usuario'),
    ('08', '04', 'Perfil de Acceso por \<Menú',        'f_perfil_menu_wq'),
    ('08', '05', '\-',                                 NULL),
    ('08', '06', 'Generación de \<Backup',             'wq_rentas_backup')
  ) AS barras (titulo, opcion, nombre, comando);
