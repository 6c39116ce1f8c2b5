-- Quotes and offer letters.
SET client_min_messages = warning;

-- Quotes: the signals a quote can carry (its state in the history window).
CREATE TABLE jelzo (
    szam  integer PRIMARY KEY,
    nev   varchar(100)
);
