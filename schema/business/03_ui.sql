-- Shared user-interface controls.
SET client_min_messages = warning;

-- UI: the usual values of free-text fields, one row per field keyed by
-- "table.field" in lower case; the items one per line (CR LF).
CREATE TABLE listak (
    mezo   varchar(100) PRIMARY KEY,
    lista  text
);
