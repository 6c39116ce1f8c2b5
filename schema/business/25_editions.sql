-- Customer-specific costing editions.
SET client_min_messages = warning;

-- The edition's description rows of a quote version (munka.kod): a text in
-- Hungarian with its English and German forms, an optional value and unit.
CREATE TABLE bemunka (
    id        serial PRIMARY KEY,
    munka     integer NOT NULL REFERENCES munka (kod) ON DELETE CASCADE,
    szoveg    text,
    szovegen  text,
    szovegde  text,
    ertek     double precision NOT NULL DEFAULT 0,
    ft        varchar(10)
);
CREATE INDEX ix_bemunka_munka ON bemunka (munka);
