/* Two version strings as macros, padded to a common column. */
#define SQLITE_VERSION        "3.53.2"
#define SQLITE_SOURCE_ID      "2026-06-03 19:12:13 d6e03d8c777cfa2d35e3b60d8ec3e0187f3e9f99d8e2ee9cac695fd6fcdf1a24"
