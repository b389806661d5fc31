-- Geography, executing units and the general code lists.

CREATE TABLE departamento (
    departamento varchar(2) PRIMARY KEY,
    descripcion  varchar(100) NOT NULL
);
