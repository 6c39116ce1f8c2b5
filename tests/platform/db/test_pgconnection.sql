CREATE TABLE egyedi (kod integer PRIMARY KEY, nev text);
