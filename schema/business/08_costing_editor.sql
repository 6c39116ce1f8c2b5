-- Calculation editor and costing master data.
SET client_min_messages = warning;


-- Standard sheet sizes (mm).
CREATE TABLE meret (
    kod    serial PRIMARY KEY,
    meret  varchar(100),
    x      double precision NOT NULL DEFAULT 0,
    y      double precision NOT NULL DEFAULT 0
);
CREATE INDEX ix_meret_x ON meret (x);
