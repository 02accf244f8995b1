#!/usr/bin/env python3
"""make_sample.py - writes the shipped sample application folder.

    scripts/make_sample.py [OUT] [--vyn PATH/TO/vyn]
        (OUT defaults to sample/ beside this script's folder)

Writes OUT/data/ (the catalog tables, VynOptions.dat, Add_Charges.dat and the
product database M_lom.dat), OUT/images/ (line-art GIF pictures) and
OUT/Discounts/ (the CSV sources of the discount schedules). With --vyn it also
compiles each source into OUT/Discounts/<name>.wkdf with `vyn discount compile`,
which tells node paths from part numbers by the database just written.

Standard library only and deterministic: running it twice gives the same bytes
(the compiled schedules carry the moment they were written).
Every part number a catalog row names is declared in the product database
first; the script stops with an error if a table names one that is not.
"""

import argparse
import math
import os
import shutil
import struct
import subprocess
import sys
import tempfile

# --------------------------------------------------------------------------
# Sizes, bands and the numbering scheme
# --------------------------------------------------------------------------

# (ordinal, identifier, user-facing name, code used in part numbers, diameter m,
#  supported, type approvals, bands of the reflector)
SIZES = [
    (0, "as12MeterTamsel", "1.2 Meter Tamsel", "12", 1.2, True, ["NotRequired"], ["Ku", "Uku", "Ka"]),
    (1, "as18MeterTamsel", "1.8 Meter Tamsel", "18", 1.8, True, ["NotRequired"], ["C", "Ku", "Uku", "Ka", "X"]),
    (2, "as24MeterTamsel", "2.4 Meter Tamsel", "24", 2.4, True, ["NotRequired", "EUTELSAT"], ["C", "X", "Ku", "Uku"]),
    (3, "as24MPrimeFocusTypeApproved", "2.4 Meter Prime Focus", "24P", 2.4, True, ["NotRequired", "INTELSAT"],
     ["C", "Ku", "XC"]),
    (4, "as30MeterTamsel", "3.0 Meter Tamsel", "30", 3.0, True, ["NotRequired"], ["C", "X", "Ku"]),
    (5, "as36MeterTamsel", "3.6 Meter Tamsel", "36", 3.6, True, ["NotRequired", "APSTAR"], ["C", "Ku", "XC"]),
    (6, "as37MeterPipeMountable", "3.7 Meter Pipe Mountable", "37P", 3.7, True, ["NotRequired"], ["C", "Ku"]),
    (7, "as37MeterTransportable", "3.7 Meter Transportable", "37T", 3.7, False, ["NotRequired"], ["C", "Ku"]),
    (8, "as37Meter", "3.7 Meter", "37", 3.7, True, ["NotRequired", "INTELSAT", "EUTELSAT", "APSTAR"],
     ["C", "X", "Ku", "CKu", "XC", "Uku"]),
    (9, "as45MeterTransportable", "4.5 Meter Transportable", "45T", 4.5, False, ["NotRequired"], ["C", "Ku"]),
    (10, "as45Meter", "4.5 Meter", "45", 4.5, True, ["NotRequired", "INTELSAT", "EUTELSAT"],
     ["C", "X", "Ku", "CKu", "XC"]),
    (11, "as46Meter", "4.6 Meter", "46", 4.6, True, ["NotRequired", "INTELSAT", "APSTAR"],
     ["C", "Ku", "K", "Ka", "CKu"]),
    (12, "as56Meter", "5.6 Meter", "56", 5.6, True, ["NotRequired", "INTELSAT", "EUTELSAT"],
     ["C", "X", "Ku", "CKu", "XC"]),
    (13, "as65Meter", "6.5 Meter", "65", 6.5, True, ["NotRequired", "INTELSAT"], ["C", "Ku", "XC", "K"]),
    (14, "as73Meter", "7.3 Meter", "73", 7.3, True, ["NotRequired", "INTELSAT", "EUTELSAT", "APSTAR"],
     ["C", "X", "Ku", "CKu", "XC"]),
    (15, "as76Meter", "7.6 Meter", "76", 7.6, False, ["NotRequired"], ["C", "Ku"]),
    (16, "as93Meter", "9.3 Meter", "93", 9.3, True, ["NotRequired", "INTELSAT"], ["C", "Ku", "XC", "CKu"]),
]

MOUNTABLE = {0, 1, 2, 4, 5}          # sizes with a pipe mount
UPGRADEABLE = {8, 10, 11}            # Fixed, SemiFixed and Motorized models
FIXED_ONLY = {0, 1}                  # manual positioning only
MOTORIZED_ONLY = {14, 16}            # always motorized
IFL_NOT_OFFERED = {0, 1, 6}          # receive-only VSAT class sizes
PRIME_FOCUS = {3}

# Band identifiers in ordinal order, their names, part-number codes and
# (receive start, receive end, transmit start, transmit end) in GHz.
BANDS = ["C", "X", "Ku", "K", "Ka", "CKu", "XC", "Uku"]
BAND_NAME = {"C": "C-Band", "X": "X-Band", "Ku": "Ku-Band", "K": "K-Band", "Ka": "Ka-Band",
             "CKu": "C/Ku-Band", "XC": "Extended C-Band", "Uku": "Universal Ku-Band"}
BAND_CODE = {"C": "C", "X": "X", "Ku": "KU", "K": "K", "Ka": "KA", "CKu": "CKU", "XC": "XC", "Uku": "UKU"}
BAND_FREQ = {
    "C": ("3.625", "4.200", "5.850", "6.425"),
    "X": ("7.250", "7.750", "7.900", "8.400"),
    "Ku": ("10.950", "12.750", "13.750", "14.500"),
    "K": ("17.300", "21.200", "24.750", "25.250"),
    "Ka": ("19.200", "20.200", "29.000", "30.000"),
    "CKu": ("3.625", "12.750", "5.850", "14.500"),
    "XC": ("3.400", "4.200", "5.850", "6.725"),
    "Uku": ("10.700", "12.750", "13.750", "14.500"),
}
# Band families: one feed heater, feed window and IFL row serve a family.
C_FAMILY = ["C", "X", "CKu", "XC"]
KU_FAMILY = ["Ku", "K", "Ka", "Uku"]

# List price of the reflector and pedestal of each size (US dollars).
BASE_PRICE = {0: 1450, 1: 2890, 2: 5380, 3: 7950, 4: 9850, 5: 13400, 6: 16900, 7: 24800, 8: 18450,
              9: 36500, 10: 31900, 11: 34750, 12: 52800, 13: 71500, 14: 98400, 15: 112000, 16: 185000}


def band_set(bands):
    # Without brackets: a catalog line that starts with "[" is not read as a
    # record, and Bands is the first column of Antennas.dat and feedimages.dat.
    return ",".join(b for b in BANDS if b in bands)


def money(value):
    return "%.2f" % value


def diameter_text(d):
    return "%.1f m" % d


def optics(ordinal, diameter):
    if ordinal in PRIME_FOCUS:
        return "prime focus"
    if diameter <= 3.7:
        return "offset Gregorian"
    return "Cassegrain"


# --------------------------------------------------------------------------
# The product database
# --------------------------------------------------------------------------

class Node:
    def __init__(self, name):
        self.name = name
        self.children = []
        self.parts = []

    def child(self, name):
        for c in self.children:
            if c.name == name:
                return c
        c = Node(name)
        self.children.append(c)
        return c


# Product categories kept in stock (availability code "S"); the rest are built to order.
STOCKED = {"Spares", "IFL", "Dehydrators", "Installation"}


class Database:
    HEADER = ["PartNo", "Desc", "ProdCat", "BegFreq", "EndingFreq", "Avail_Code", "GraphicFile",
              "SmartPartNo", "USPrice"]
    SECOND = ["Part number", "Description", "Product category", "Begin GHz", "End GHz", "Availability",
              "Picture", "Smart part number", "US list price"]

    def __init__(self):
        self.roots = []
        self.known = {}

    def top(self, name):
        for n in self.roots:
            if n.name == name:
                return n
        n = Node(name)
        self.roots.append(n)
        return n

    def add(self, node, part_no, desc, cat, price, beg="", end="", picture="", avail="", smart=""):
        if " " in part_no or "|" in part_no or "|" in desc:
            raise SystemExit("bad part: %r" % part_no)
        key = part_no.upper()
        if key in self.known:
            return part_no
        self.known[key] = part_no
        if not avail and cat in STOCKED:
            avail = "S"
        node.parts.append([part_no, desc, cat, beg, end, avail, picture, smart, money(price)])
        return part_no

    def has(self, part_no):
        return part_no.upper() in self.known

    def count(self):
        return len(self.known)

    def write(self, path):
        levels = [("[", "]"), ("{", "}"), ("~", "~"), ("#", "#"), ("`", "`"), ("^", "^")]
        lines = ["|".join(self.HEADER), "|".join(self.SECOND),
                 "; Vyn Planner sample product database: antenna sizes, then the shared product lines"]

        def emit(node, level):
            o, c = levels[level]
            lines.append(o + node.name + c)
            for p in node.parts:
                lines.append("|".join(p))
            for ch in node.children:
                emit(ch, level + 1)

        # The antenna sizes first, in the order of the sizes table, then the shared lines.
        order = {s[2]: s[0] for s in SIZES}
        for root in sorted(self.roots, key=lambda n: order.get(n.name, len(order))):
            emit(root, 0)
        write_lines(path, lines)


DB = Database()
REFERENCED = []   # (table, column, part number) for the final self-check


def ref(table, column, part_no):
    if part_no:
        REFERENCED.append((table, column, part_no))
    return part_no


# --------------------------------------------------------------------------
# Shared product lines
# --------------------------------------------------------------------------

IFL = DB.top("IFL Cable and Waveguide")
DEHY = DB.top("Dehydrators")
CTRL = DB.top("Controllers")
INST = DB.top("Installation Material")
RF = DB.top("RF Electronics")
SPARES = DB.top("Spares")

# Waveguide and coaxial cable, priced per foot.
WAVEGUIDES = {
    "C": ("EWG-C", "Elliptical waveguide, C-Band 5.850-6.725 GHz, pressurizable, per foot", 14.85, "5.850", "6.725"),
    "X": ("EWG-X", "Elliptical waveguide, X-Band 7.900-8.400 GHz, pressurizable, per foot", 17.40, "7.900", "8.400"),
    "KU": ("EWG-KU", "Elliptical waveguide, Ku-Band 13.750-14.500 GHz, pressurizable, per foot", 26.90,
           "13.750", "14.500"),
    "KA": ("RWG-KA", "Rectangular waveguide WR-34, K/Ka-Band 24.750-30.000 GHz, copper, per foot", 48.50,
           "24.750", "30.000"),
}
for key, (pn, desc, price, b, e) in WAVEGUIDES.items():
    sub = "Rectangular Waveguide" if pn.startswith("RWG") else "Elliptical Waveguide"
    DB.add(IFL.child(sub), pn, desc, "IFL", price, b, e, "waveguide")
    DB.add(IFL.child("Connectors"), "WGC-" + key, "Waveguide connector to %s flange, pressurizable, %s" %
           ({"C": "CPR-137G", "X": "CPR-112G", "KU": "WR-75", "KA": "WR-34"}[key], desc.split(",")[1].strip()),
           "IFL", {"C": 385, "X": 410, "KU": 465, "KA": 520}[key], b, e, "waveguide")
    DB.add(IFL.child("Installation Tools"), "WGT-" + key,
           "Waveguide preparation tool kit, %s: cutter, flaring tool, gauge" % desc.split(",")[1].strip(),
           "IFL", {"C": 640, "X": 640, "KU": 715, "KA": 780}[key], picture="kit")
    DB.add(IFL.child("Grounding Kits"), "WGG-" + key, "Grounding kit for %s waveguide, copper strap and clamp"
           % desc.split(",")[1].strip(), "IFL", 58.50)
    DB.add(IFL.child("Hangers and Cable Ties"), "WGH-" + key, "Waveguide hanger kit, stainless steel, 10 per kit",
           "IFL", 96.00)
    DB.add(IFL.child("Hangers and Cable Ties"), "WGS-" + key, "Waveguide support ties, UV resistant, 25 per kit",
           "IFL", 34.00)
    DB.add(IFL.child("Angle Adapters"), "WGA-" + key, "Angle adapter kit for waveguide hangers, 10 per kit",
           "IFL", 72.50)
    DB.add(IFL.child("Wall and Roof Feed-Throughs"), "WFT-" + key,
           "Wall/roof feed-through, waveguide entry, 4-port boot with cushions", "IFL", 265.00)

COAX = [
    # (cable, connector, tool, grounding, ties, angle, hanger, feed-through, text, impedance, price/ft)
    ("CX75-6Q", "FCN-6Q", "CXT-F6", "CXG-6", "CXS-100", "CXA-6", "CXH-6", "WFT-2P",
     "RG-6 quad-shield coaxial cable, 75 ohm, L-Band 950-2150 MHz, per foot", 75, 0.62),
    ("CX75-11Q", "FCN-11Q", "CXT-F11", "CXG-11", "CXS-100", "CXA-11", "CXH-11", "WFT-2P",
     "RG-11 quad-shield coaxial cable, 75 ohm, L-Band 950-2150 MHz, low loss, per foot", 75, 0.98),
    ("CX50-400", "NCN-400", "CXT-N400", "CXG-400", "CXS-100", "CXA-400", "CXH-400", "WFT-4P",
     "Low-loss coaxial cable 0.405 in, 50 ohm, L-Band 950-2150 MHz, per foot", 50, 1.85),
    ("CX50-12F", "NCN-12F", "CXT-N12F", "CXG-12F", "CXS-100", "CXA-12F", "CXH-12F", "WFT-4P",
     "Foam dielectric coaxial cable 1/2 in, 50 ohm, L-Band 950-2150 MHz, per foot", 50, 3.95),
]
for cable, con, tool, gnd, tie, ang, hang, thru, text, ohm, price in COAX:
    sub = "Coaxial Cable %d Ohm" % ohm
    DB.add(IFL.child(sub), cable, text, "IFL", price, "0.950", "2.150", "cable")
    kind = "F-type" if ohm == 75 else "N-type"
    DB.add(IFL.child("Connectors"), con, "%s connector, male, for %s, weatherproof boot" % (kind, cable), "IFL",
           4.85 if ohm == 75 else 24.50, "0.950", "2.150")
    DB.add(IFL.child("Installation Tools"), tool, "Coaxial cable prep and %s crimp tool kit for %s" % (kind, cable),
           "IFL", 145.00 if ohm == 75 else 289.00, picture="kit")
    DB.add(IFL.child("Grounding Kits"), gnd, "Coaxial grounding block kit for %s, with lightning arrestor" % cable,
           "IFL", 42.00 if ohm == 75 else 118.00)
    DB.add(IFL.child("Hangers and Cable Ties"), tie, "Black nylon cable ties, UV resistant, 100 per pack", "IFL",
           18.50)
    DB.add(IFL.child("Angle Adapters"), ang, "Angle adapter kit for %s hangers, 10 per kit" % cable, "IFL", 38.00)
    DB.add(IFL.child("Hangers and Cable Ties"), hang, "Snap-in hanger kit for %s, 10 per kit" % cable, "IFL", 29.50)
    DB.add(IFL.child("Wall and Roof Feed-Throughs"), thru,
           "Wall/roof feed-through, %s-port coaxial entry panel with boots" % thru[-2], "IFL",
           138.00 if thru.endswith("2P") else 196.00)

# IFL rows: (cable type, band set, cable, connector, tool, grounding, tie, angle, hanger, feed-through)
IFL_ROWS = [
    ("Transmit", ["C", "XC", "CKu"], "EWG-C", "WGC-C", "WGT-C", "WGG-C", "WGS-C", "WGA-C", "WGH-C", "WFT-C"),
    ("Transmit", ["X"], "EWG-X", "WGC-X", "WGT-X", "WGG-X", "WGS-X", "WGA-X", "WGH-X", "WFT-X"),
    ("Transmit", ["Ku", "Uku"], "EWG-KU", "WGC-KU", "WGT-KU", "WGG-KU", "WGS-KU", "WGA-KU", "WGH-KU", "WFT-KU"),
    ("Transmit", ["K", "Ka"], "RWG-KA", "WGC-KA", "WGT-KA", "WGG-KA", "WGS-KA", "WGA-KA", "WGH-KA", "WFT-KA"),
    ("L-Band 75 Ohm", C_FAMILY, *COAX[0][:8]),
    ("L-Band 75 Ohm", KU_FAMILY, *COAX[1][:8]),
    ("L-Band 50 Ohm", C_FAMILY, *COAX[2][:8]),
    ("L-Band 50 Ohm", KU_FAMILY, *COAX[3][:8]),
]

# Dehydrators
DEHYDRATOR_ROW = ["DHY-115", "DHY-220", "DHT-038", "DHR-10", "DHM-4P", "DHP-IN", "DHS-DES"]
DB.add(DEHY.child("Dehydrators"), "DHY-115",
       "Automatic waveguide dehydrator, 115 VAC 60 Hz, 0.5-10 psig, dew point -40 C, rack or wall mount",
       "Dehydrators", 3850.00, picture="dehydrator")
DB.add(DEHY.child("Dehydrators"), "DHY-220",
       "Automatic waveguide dehydrator, 220 VAC 50 Hz, 0.5-10 psig, dew point -40 C, rack or wall mount",
       "Dehydrators", 3975.00, picture="dehydrator")
DB.add(DEHY.child("Dehydrators"), "DHY-115-HC",
       "High-capacity dehydrator, 115 VAC, twin desiccant towers, for runs over 500 ft", "Dehydrators", 6250.00,
       picture="dehydrator")
DB.add(DEHY.child("Tubing and Fittings"), "DHT-038", "Polyethylene dehydrator tubing 3/8 in, black, per foot",
       "Dehydrators", 0.85)
DB.add(DEHY.child("Tubing and Fittings"), "DHR-10", "Pressure regulator 0-10 psig with gauge, 3/8 in fittings",
       "Dehydrators", 215.00)
DB.add(DEHY.child("Tubing and Fittings"), "DHM-4P", "Distribution manifold, 4 outlets with shut-off valves",
       "Dehydrators", 178.00)
DB.add(DEHY.child("Tubing and Fittings"), "DHP-IN", "Pressure inlet with Schrader valve, waveguide flange mount",
       "Dehydrators", 64.00)
DB.add(DEHY.child("Tubing and Fittings"), "DHS-DES", "Desiccant cartridge, indicating silica gel, 2 lb",
       "Dehydrators", 46.00)
for i, (what, price) in enumerate([("Tubing union, 3/8 in", 6.50), ("Tubing tee, 3/8 in", 7.25),
                                   ("Tubing elbow, 3/8 in", 6.75), ("Tubing clamps, 25 per pack", 14.00),
                                   ("Quick-disconnect coupling, 3/8 in", 22.50)]):
    DB.add(DEHY.child("Tubing and Fittings"), "DHF-%03d" % (i + 1), what, "Dehydrators", price)

# Controllers and control cables
TRACK_CTL = "ACU-300"
NONTRACK_CTL = "ACU-100"
INTEGRAL_TRACK = "ACU-300I"
INTEGRAL_NONTRACK = "ACU-100I"
ACU = CTRL.child("Antenna Control Units")
DB.add(ACU, TRACK_CTL, "Antenna control unit, step-track and program-track, 19 in rack 2U, Ethernet and RS-422",
       "Controllers", 14850.00, picture="controller")
DB.add(ACU, NONTRACK_CTL, "Antenna control unit, position control, preset memory for 50 satellites, 19 in rack 1U",
       "Controllers", 6450.00, picture="controller")
DB.add(ACU, "ACU-300R", "Tracking receiver module for ACU-300, L-Band beacon 950-1750 MHz", "Controllers",
       4200.00, picture="controller")
DB.add(ACU, "ACU-RP", "Remote panel for antenna control unit, handheld, 25 ft cord", "Controllers", 1180.00)
CABLES = CTRL.child("Control Cables")
DB.add(CABLES, "CCK-(*)", "Control cable kit, 12 conductor shielded, antenna to controller, length in feet",
       "Controllers", 150.00, picture="cable")
DB.add(CABLES, INTEGRAL_TRACK + "-(*)",
       "Antenna control unit, step-track, with integral direct-burial control cable, length in feet",
       "Controllers", 15900.00, picture="controller")
DB.add(CABLES, INTEGRAL_NONTRACK + "-(*)",
       "Antenna control unit, position control, with integral direct-burial control cable, length in feet",
       "Controllers", 7350.00, picture="controller")
DB.add(CABLES, "SSC-24PF-(*)", "Snow shield heater control cable, 3 conductor 10 AWG, length in feet",
       "Controllers", 285.00, picture="cable")
AIC = CTRL.child("Anti-Icing Controllers")
DB.add(AIC, "AIC-120", "Anti-icing pad controller, 120 VAC single phase, snow and ice sensor, NEMA 4X",
       "De-Icing", 2380.00, picture="controller")
DB.add(AIC, "AIC-240", "Anti-icing pad controller, 208/240 VAC single phase, snow and ice sensor, NEMA 4X",
       "De-Icing", 2460.00, picture="controller")
DB.add(AIC, "AIC-380", "Anti-icing pad controller, 380 VAC three phase, snow and ice sensor, NEMA 4X",
       "De-Icing", 3120.00, picture="controller")

# Low noise amplifiers
LNA_TEMP = {"C": "35K", "XC": "40K", "X": "55K", "Ku": "70K", "Uku": "75K", "K": "110K", "Ka": "120K", "CKu": "35K"}
LNA_PRICE = {"C": 1150, "XC": 1290, "X": 2450, "Ku": 1680, "Uku": 1790, "K": 3950, "Ka": 4280, "CKu": 1150}
for b in BANDS:
    rx0, rx1, _, _ = BAND_FREQ[b]
    pn = "LNA-%s-%s" % (BAND_CODE[b], LNA_TEMP[b])
    DB.add(RF.child("Low Noise Amplifiers"), pn, "Low noise amplifier, %s %s-%s GHz, %s noise temperature"
           % (BAND_NAME[b], rx0, rx1, LNA_TEMP[b].replace("K", " K")), "RF", LNA_PRICE[b], rx0, rx1, "feed")
for b in ["C", "Ku", "X"]:
    _, _, tx0, tx1 = BAND_FREQ[b]
    for watts, price in [(8, 5400), (25, 11800), (100, 28500)]:
        DB.add(RF.child("Block Upconverters"), "BUC-%s-%dW" % (BAND_CODE[b], watts),
               "Block upconverter, %s %s-%s GHz, %d W, L-Band input" % (BAND_NAME[b], tx0, tx1, watts), "RF",
               price * (1.35 if b == "X" else 1.0), tx0, tx1)

# Installation material
ANCHOR = INST.child("Anchor Bolt Kits")
TEMPL = INST.child("Foundation Templates")
LIGHT = INST.child("Grounding and Lightning Protection")
for pn, what, price in [("GRK-8", "Ground rod kit, 8 ft copper-clad rod, clamp and 25 ft wire", 86.00),
                        ("GRK-10", "Ground rod kit, 10 ft copper-clad rod, clamp and 50 ft wire", 118.00),
                        ("SPD-ACU", "Surge protector for controller power and signal lines", 345.00),
                        ("SPD-IFL", "Surge protector for L-Band IFL, 75 ohm F-type", 62.00),
                        ("SPD-IFL50", "Surge protector for L-Band IFL, 50 ohm N-type", 88.00)]:
    DB.add(LIGHT, pn, what, "Installation", price)
for pn, what, price in [("CON-BAG-80", "Concrete anchor epoxy cartridge, 28 oz", 54.00),
                        ("HWK-SS", "Stainless steel hardware kit, assorted", 125.00),
                        ("TOR-WR", "Torque wrench kit, 20-250 ft-lb", 410.00),
                        ("LEV-KIT", "Inclinometer and compass alignment kit", 265.00),
                        ("PNT-TCH", "Touch-up paint kit, antenna white", 48.00)]:
    DB.add(INST.child("Tools and Hardware"), pn, what, "Installation", price)

# --------------------------------------------------------------------------
# Per-size product lines
# --------------------------------------------------------------------------

ANTENNAS = []        # rows of Antennas.dat
MOTORS = []          # rows of motors.dat
FEEDS = []           # rows of Feeds.dat
AXIS = []            # rows of Axis_pol_kits.dat
MACCESS = []         # rows of MotorAccess.dat
MOUNTS = []          # rows of Ant_Mount.dat
FEEDHEAT = []        # rows of FeedHeat.dat
HOTAIR = []          # rows of HotAir_DeIce.dat
ANTIICE = []         # rows of Anti_Ice.dat
SNOW = []            # rows of SnowShields.dat
STDOPT = []          # rows of STD_Options.dat
STDSPARE = []        # rows of STD_Spares.dat
TYPEAPP = []         # rows of typeapproved.dat
DESCLIST = []        # rows of DescList.dat
DESCPARTS = {}       # bullet text -> identifier
OPTIONS = []         # (identifier, section lines)
SPARE_CATS = ["Feed Spares", "Motor Spares", "Structural Spares"]

APPROVAL_CODE = {"INTELSAT": "IS", "EUTELSAT": "ES", "APSTAR": "AP"}


def bullet(text):
    if text not in DESCPARTS:
        DESCPARTS[text] = len(DESCPARTS) + 1
    return DESCPARTS[text]


def bullets(part_no, texts):
    DESCLIST.append([ref("DescList.dat", "PartID", part_no), ",".join(str(bullet(t)) for t in texts)])


def motorizations(o):
    if o in FIXED_ONLY:
        return ["Fixed"]
    if o in UPGRADEABLE:
        return ["Fixed", "SemiFixed", "Motorized"]
    if o in MOTORIZED_ONLY:
        return ["Motorized"]
    return ["Fixed", "Motorized"]


MOT_TEXT = {"Fixed": "fixed manual az/el", "SemiFixed": "upgradeable to motorized, manual az/el",
            "Motorized": "motorized az/el"}
MOT_CODE = {"Fixed": "FX", "SemiFixed": "UP", "Motorized": "MT"}

# Which form of remote control cable each motorized size uses: (tracking, non-tracking)
REMOTE = {2: ("NOTREQUIRED", "NOTREQUIRED"), 3: ("NOTREQUIRED", "CCK-"), 4: ("CCK-", "INTEGRAL"),
          5: ("CCK-", "NOTREQUIRED"), 6: ("CCK-", "NOTREQUIRED"), 7: ("CCK-", "NOTREQUIRED"),
          8: ("CCK-", "CCK-"), 9: ("CCK-", "NOTREQUIRED"), 10: ("CCK-", "CCK-"), 11: ("INTEGRAL", "NOTREQUIRED"),
          12: ("INTEGRAL", "CCK-"), 13: ("CCK-", "INTEGRAL"), 14: ("CCK-", "CCK-"), 15: ("CCK-", "NOTREQUIRED"),
          16: ("INTEGRAL", "INTEGRAL")}

# Sizes without feeds for one band of their reflector. None: a band the
# antennas offer without a feed would be a choice that leads to no feed
# (`vyn catalog check` reports it).
NO_FEEDS = set()


def add_size(o, ident, name, code, d, supported, approvals, bands):
    node = DB.top(name)
    base = BASE_PRICE[o]
    mots = motorizations(o)
    motorized = any(m != "Fixed" for m in mots)
    fam_c = [b for b in bands if b in C_FAMILY]
    fam_ku = [b for b in bands if b in KU_FAMILY]
    families = [(f, fb) for f, fb in (("C", fam_c), ("KU", fam_ku)) if fb]
    opt = optics(o, d)
    mount_text = "pipe mount" if o in MOUNTABLE or o == 6 else ("trailer" if o in (7, 9) else "kingpost pedestal")

    # Installation kits
    abk = ""
    tpl = ""
    if o != 6:
        abk = DB.add(ANCHOR, "ABK-" + code, "Anchor bolt kit, %s antenna foundation, galvanized, with nuts and washers"
                     % diameter_text(d), "Installation", 180 + d * 95, picture="kit")
        tpl = DB.add(TEMPL, "FTK-" + code, "Foundation template kit, %s antenna, steel, reusable" % diameter_text(d),
                     "Installation", 140 + d * 60, picture="kit")

    # Antennas
    ant_node = node.child("Antennas")
    for m in mots:
        for fam, fb in families:
            pn = "ANT%s-%s-%s" % (code, fam, MOT_CODE[m])
            names = [BAND_NAME[b].replace("-Band", "") for b in BANDS if b in fb]
            band_text = names[0] + " band" if len(names) == 1 else \
                ", ".join(names[:-1]) + " and " + names[-1] + " bands"
            price = base * (1.0 if fam == "C" else 1.06) + {"Fixed": 0, "SemiFixed": base * 0.08,
                                                             "Motorized": base * 0.22}[m]
            DB.add(ant_node, pn, "%s earth station antenna, %s, %s optics, %s, %s" %
                   (diameter_text(d), MOT_TEXT[m], opt, band_text, mount_text), "Antennas", round(price, -1),
                   picture="antenna")
            speed = ""
            if m == "Motorized":
                speed = "ALL"
            ANTENNAS.append([band_set(fb), m, ref("Antennas.dat", "Antenna", pn), speed, name,
                             ref("Antennas.dat", "AnchorBoltKit", abk), ref("Antennas.dat", "Template", tpl),
                             "[NotRequired]"])
            texts = ["%s precision reflector, %s optics" % (diameter_text(d), opt),
                     "Operates in %s" % ", ".join(BAND_NAME[b] for b in fb),
                     "Positioner: %s" % MOT_TEXT[m],
                     "Survival wind 125 mph in any position",
                     "Operational wind 45 mph gusting to 60 mph"]
            if m == "SemiFixed":
                texts.append("Field upgradeable to motorized operation")
            if m == "Motorized":
                texts.append("Azimuth and elevation drives with resolvers")
            bullets(pn, texts)
        # a high-speed motorized model for the larger sizes
        if m == "Motorized" and d >= 5.6:
            pn = "ANT%s-C-HS" % code
            DB.add(ant_node, pn, "%s earth station antenna, high-speed motorized az/el, %s optics, C/Extended C bands"
                   % (diameter_text(d), opt), "Antennas", round(base * 1.34, -1), picture="antenna")
            ANTENNAS.append([band_set(fam_c), "Motorized", ref("Antennas.dat", "Antenna", pn), "High", name,
                             ref("Antennas.dat", "AnchorBoltKit", abk), ref("Antennas.dat", "Template", tpl),
                             "[NotRequired]"])
            bullets(pn, ["%s precision reflector, %s optics" % (diameter_text(d), opt),
                         "High-speed drives, 2 deg/s in azimuth and elevation",
                         "Operates in %s" % ", ".join(BAND_NAME[b] for b in fam_c)])

    # Type-approved antenna systems
    for ap in approvals:
        if ap == "NotRequired":
            continue
        ta_node = node.child("Type Approved Systems")
        for b in [x for x in ("C", "Ku") if x in bands]:
            for port in (2, 4):
                pn = "TAS%s-%s-%s%d" % (code, APPROVAL_CODE[ap], BAND_CODE[b], port)
                rx0, rx1, tx0, tx1 = BAND_FREQ[b]
                DB.add(ta_node, pn, "%s %s type-approved antenna system, %s %d-port transmit/receive, %s optics"
                       % (diameter_text(d), ap, BAND_NAME[b], port, opt), "Antennas",
                       round(base * 1.45 + port * 900, -1), rx0, tx1, "antenna")
                TYPEAPP.append([name, b, str(port), "TX", ref("typeapproved.dat", "PartNo", pn)])
                mot = "Motorized" if motorized else "Fixed"
                ANTENNAS.append([band_set([b]), mot, ref("Antennas.dat", "Antenna", pn),
                                 "ALL" if mot == "Motorized" else "", name,
                                 ref("Antennas.dat", "AnchorBoltKit", abk), ref("Antennas.dat", "Template", tpl),
                                 "[%s]" % ap])
                bullets(pn, ["%s precision reflector, %s optics" % (diameter_text(d), opt),
                             "%s type approved for %s earth stations" % (ap, BAND_NAME[b]),
                             "%d-port transmit/receive feed included" % port,
                             "Receive %s-%s GHz, transmit %s-%s GHz" % (rx0, rx1, tx0, tx1)])

    # Feeds, LNA support kits, axis and polarization kits
    feed_node = node.child("Feed Systems")
    for b in bands:
        if (o, b) in NO_FEEDS:
            continue
        rx0, rx1, tx0, tx1 = BAND_FREQ[b]
        fam = "C" if b in C_FAMILY else "KU"
        bnode = feed_node.child(BAND_NAME[b])
        lsk1 = DB.add(feed_node.child("LNA Support Kits"), "LSK%s-%s" % (code, fam),
                      "LNA support kit, %s antenna, %s family, bracket and waveguide section"
                      % (diameter_text(d), "C" if fam == "C" else "Ku"), "Feeds", 285 + d * 18, picture="kit")
        lsk2 = DB.add(feed_node.child("LNA Support Kits"), "LSK%s-%s-2" % (code, fam),
                      "Second LNA support kit for 4-port feeds, %s antenna, %s family"
                      % (diameter_text(d), "C" if fam == "C" else "Ku"), "Feeds", 240 + d * 15, picture="kit")
        lna = "LNA-%s-%s" % (BAND_CODE[b], LNA_TEMP[b])
        pols = [("Linear", "L"), ("Circular", "C")]
        if b in ("C", "Ku") and o in (8, 10, 12, 14):
            pols.append(("Colinear", "CO"))
        for pol, pc in pols:
            variants = [(2, "RX"), (2, "TX"), (4, "TX")]
            if d >= 3.7 or pol == "Linear":
                variants.append((4, "RX"))
            if b in ("K", "Ka"):
                variants = [(2, "RX"), (2, "TX")] if pol != "Colinear" else []
            if pol == "Colinear":
                variants = [(2, "TX"), (4, "TX")]
            for port, app in variants:
                pn = "FDS%s-%s-%s%d%s" % (code, BAND_CODE[b], pc, port, app[0])
                what = "transmit/receive" if app == "TX" else "receive-only"
                price = (900 + d * 210) * (1.0 if port == 2 else 1.55) * (1.0 if app == "RX" else 1.8) * \
                    {"C": 1.0, "XC": 1.1, "X": 1.35, "Ku": 1.15, "Uku": 1.2, "K": 1.7, "Ka": 1.8, "CKu": 2.4}[b]
                DB.add(bnode, pn, "%s feed system, %s, %s polarization, %d-port %s, %s antenna"
                       % (BAND_NAME[b], "%s-%s GHz" % (rx0, tx1 if app == "TX" else rx1), pol.lower(), port,
                          what, diameter_text(d)), "Feeds", round(price / 5) * 5, rx0, tx1 if app == "TX" else rx1,
                       "feed")
                FEEDS.append([name, b, str(port), pol, app, ref("Feeds.dat", "Feed", pn),
                              ref("Feeds.dat", "LNASupportKit1", lsk1),
                              ref("Feeds.dat", "LNASupportKit2", lsk2 if port == 4 else ""),
                              ref("Feeds.dat", "LNA", lna)])
                texts = ["%s, receive %s-%s GHz" % (BAND_NAME[b], rx0, rx1)]
                if app == "TX":
                    texts.append("Transmit %s-%s GHz" % (tx0, tx1))
                texts += ["%s polarization, %d ports" % (pol, port),
                          "Pressurizable to 0.5 psig, weatherproof feed window"]
                if pol != "Circular":
                    texts.append("Polarization adjustable +/- 95 degrees")
                bullets(pn, texts)
    if d >= 3.6 or o == 3:
        ax = node.child("Axis and Polarization Kits")
        for fam, fb in families:
            for port in (2, 4):
                xa = DB.add(ax, "XAK%s-%s%d" % (code, fam, port),
                            "Cross-axis waveguide kit, %s antenna, %s family, %d-port, flexible twistable sections"
                            % (diameter_text(d), "C" if fam == "C" else "Ku", port), "Feeds", 620 + port * 140 + d * 40,
                            picture="waveguide")
                xp = DB.add(ax, "XPK%s-%s%d" % (code, fam, port),
                            "Cross-polarization waveguide kit, %s antenna, %s family, %d-port, rotary joint"
                            % (diameter_text(d), "C" if fam == "C" else "Ku", port), "Feeds", 880 + port * 160 + d * 45,
                            picture="waveguide")
                AXIS.append([name, band_set(fb), str(port), ref("Axis_pol_kits.dat", "XAXIS", xa),
                             ref("Axis_pol_kits.dat", "XPOL", xp)])

    # Motorization
    if motorized:
        mnode = node.child("Motorization")
        classes = [("Medium", "M", "medium speed 0.2 deg/s"), ("High", "H", "high speed 1.0 deg/s"),
                   ("StepTrack", "ST", "step-track rated, 0.5 deg/s with 0.01 deg resolution")]
        if d <= 3.6:
            classes.insert(0, ("", "F", "single speed 0.1 deg/s"))
        for speed, sc, text in classes:
            for volts in ("208", "380"):
                pn = "MTR%s-%s%s" % (code, sc, volts)
                DB.add(mnode, pn, "Az/el motor drive set, %s, %s VAC 3 phase, %s antenna"
                       % (text, volts, diameter_text(d)), "Motorization", round(2800 + d * 1150 +
                                                                               {"F": 0, "M": 900, "H": 2600, "ST": 3400}[sc], -1),
                       picture="motor")
                MOTORS.append([name, speed, volts, ref("motors.dat", "PartNo", pn)])
        lmc = DB.add(mnode, "LMC-" + code, "Local motor control panel, %s antenna, NEMA 4X with jog controls"
                     % diameter_text(d), "Motorization", 1650 + d * 90, picture="motor")
        pdk = DB.add(mnode, "PDK-" + code, "Motorized polarization drive kit, %s antenna, feed rotation +/- 95 deg"
                     % diameter_text(d), "Motorization", 2150 + d * 110, picture="motor")
        rsk = DB.add(mnode, "RSK-" + code, "Resolver kit, %s antenna, azimuth, elevation and polarization, 16 bit"
                     % diameter_text(d), "Motorization", 1890 + d * 75, picture="motor")
        for tracking in (True, False):
            form = REMOTE[o][0 if tracking else 1]
            if form == "INTEGRAL":
                controller = INTEGRAL_TRACK if tracking else INTEGRAL_NONTRACK
                patterns = [controller + "-(*)"]
            else:
                controller = TRACK_CTL if tracking else NONTRACK_CTL
                patterns = [controller] + (["CCK-(*)"] if form == "CCK-" else [])
            for p in patterns:
                ref("MotorAccess.dat", "Controller", p)
            MACCESS.append([name, "Yes" if tracking else "No", ref("MotorAccess.dat", "LocalMotorControlKit", lmc),
                            ref("MotorAccess.dat", "PolarizationDrive", pdk), controller,
                            ref("MotorAccess.dat", "ResolveKit", rsk), form])

    # Mounts
    if o in MOUNTABLE:
        mt = node.child("Mounts")
        for option, mc, text in [("Vertical Pipe Mount And Foot", "VPF", "vertical pipe mount with ballast foot"),
                                 ("Vertical Pipe Mount", "VP", "vertical pipe mount for customer foundation")]:
            pn = DB.add(mt, "MNT%s-%s" % (code, mc), "%s, %s antenna, galvanized steel, %s in pipe"
                        % (text[0].upper() + text[1:], diameter_text(d), "4.5" if d <= 2.4 else "6.625"), "Mounts",
                        420 + d * 260 + (350 if mc == "VPF" else 0), picture="mount")
            MOUNTS.append([name, option, ref("Ant_Mount.dat", "PartNo", pn)])

    # Heating and de-icing
    heat = node.child("Antenna Heating")
    if d >= 1.8:
        for fam, fb in families:
            if fam == "KU" and any(b in ("K", "Ka") for b in fb):
                fb = [b for b in fb if b not in ("K", "Ka")]   # no heater for the K/Ka feeds
            if not fb:
                continue
            pn = DB.add(heat, "FHT%s-%s" % (code, fam), "Feed heater, %s family feeds, %s antenna, 200 W with thermostat"
                        % ("C" if fam == "C" else "Ku", diameter_text(d)), "De-Icing", 780 + d * 40, picture="heater")
            FEEDHEAT.append([name, band_set(fb), ref("FeedHeat.dat", "PartNo", pn)])
    if d >= 3.0 and o not in (6,):
        types = [("Full Electric", "FE")] if d < 3.7 else [("Walton Electric", "WE"), ("Walton Gas", "WG"),
                                                            ("Full Electric", "FE")]
        for dtype, tc in types:
            for incl in (False, True):
                pn = "HAD%s-%s%s" % (code, tc, "-FH" if incl else "")
                kw = round(d * d * 1.1, 1)
                DB.add(heat, pn, "Hot-air de-icing system, %s, %s antenna, %s kW%s" %
                       ({"WE": "electric blower heater", "WG": "natural gas/LP fired", "FE": "full electric reflector"}[tc],
                        diameter_text(d), kw, ", includes feed heater" if incl else ""), "De-Icing",
                       round(4200 + d * d * 620 + (650 if incl else 0) + (1800 if tc == "WG" else 0), -1),
                       picture="heater")
                HOTAIR.append([name, ref("HotAir_DeIce.dat", "Hotair_deicing", pn), "Yes" if incl else "No", dtype])
    if o in (1, 2, 3, 4, 5, 6, 8, 10):
        pn = DB.add(heat, "AIP-" + code, "Anti-icing heater pads, %s reflector, silicone rubber, %d W"
                    % (diameter_text(d), int(d * d * 180)), "De-Icing", round(1900 + d * d * 210, -1), picture="heater")
        ANTIICE.append([name, ref("Anti_Ice.dat", "Anti_Ice", pn), ref("Anti_Ice.dat", "AI_Controller1", "AIC-120"),
                        ref("Anti_Ice.dat", "AI_Controller2", "AIC-240" if d < 3.7 else "AIC-380")])
    if o in PRIME_FOCUS:
        for variant, text, price in [("", "standard", 3650), ("-HD", "heavy-duty heated", 5480)]:
            pn = DB.add(heat, "SNS-24PF" + variant, "Snow shield, %s, 2.4 m prime-focus reflector, radome fabric"
                        % text, "De-Icing", price, picture="heater")
            SNOW.append([name, ref("SnowShields.dat", "SnowShield", pn),
                         ref("SnowShields.dat", "Controller", "SSC-24PF-(*)")])
            # The wizard offers ice protection from the anti-icing table, so a
            # shield is listed there too (its controller is the cable above).
            ANTIICE.append([name, ref("Anti_Ice.dat", "Anti_Ice", pn), ref("Anti_Ice.dat", "AI_Controller1", "AIC-120"),
                            ref("Anti_Ice.dat", "AI_Controller2", "AIC-240")])

    # Standard options
    so = node.child("Standard Options")
    opts = [("LRK-" + code, "Lightning rod kit, %s antenna, air terminal and down conductor" % diameter_text(d),
             95 + d * 30, bands),
            ("OCP-" + code, "Ocean export packaging, %s antenna, wooden crates" % diameter_text(d), 450 + d * 310, bands),
            ("OBL-" + code, "Obstruction light kit, %s antenna, LED, dusk-to-dawn sensor" % diameter_text(d),
             380 + d * 25, bands)]
    for fam, fb in families:
        opts.append(("FWN%s-%s" % (code, fam), "Spare feed window, %s family, %s antenna, PTFE membrane"
                     % ("C" if fam == "C" else "Ku", diameter_text(d)), 65 + d * 6, fb))
    if "Ka" in bands or "K" in bands:
        opts.append(("RDM%s-KA" % code, "Feed radome cover for K/Ka-Band feeds, %s antenna" % diameter_text(d),
                     320 + d * 12, [b for b in bands if b in ("K", "Ka")]))
    for pn, text, price, fb in opts:
        DB.add(so, pn, text, "Options", round(price, 0))
        STDOPT.append([name, band_set(fb), ref("STD_Options.dat", "PartNo", pn)])

    # Spares: the recommended ones in the categories the spares table names,
    # everything else that can be ordered for the size under "Repair Parts".
    cats = ["Feed Spares", "Structural Spares"] + (["Motor Spares"] if motorized else [])
    feed_sp = [("Feed window membrane", 48), ("Feed flange O-ring kit", 22), ("Pressure window, input flange", 96),
               ("Polarizer section gasket kit", 35), ("Feed horn cover", 140), ("Orthomode transducer seal kit", 58),
               ("Transmit reject filter", 690), ("Waveguide shim set", 45), ("Feed support strut hardware", 84),
               ("Feed clamp ring", 118), ("Flexible waveguide section, 12 in", 265), ("Hex key and tool set", 38),
               ("Feed window retaining ring", 56), ("Waveguide bolt kit, stainless", 34),
               ("Desiccant plug, feed drain", 18)]
    struct_sp = [("Panel hardware kit, stainless", 96), ("Elevation jack screw boot", 75),
                 ("Survival pin and lanyard", 42), ("Reflector paint kit, white, thermal diffuse", 64),
                 ("Reflector panel, inner ring", 640 + d * 60), ("Reflector panel, outer ring", 780 + d * 70),
                 ("Back structure brace", 210 + d * 20), ("Azimuth bearing seal", 145 + d * 10),
                 ("Pedestal hardware kit", 165),
                 ("Feed support leg" if o in PRIME_FOCUS else "Subreflector support strut", 260 + d * 18),
                 ("Reflector rim clamp set", 88), ("Grounding strap set", 36),
                 ("Panel alignment target set", 120), ("Hub cover gasket", 58), ("Counterweight bolt set", 72),
                 ("Azimuth cable wrap guide", 96)]
    motor_sp = [("Motor brush set", 68), ("Limit switch assembly", 245), ("Gearbox oil change kit", 52),
                ("Drive coupling", 118), ("Brake assembly", 395 + d * 20), ("Motor contactor", 88),
                ("Azimuth motor, spare", 1450 + d * 120), ("Elevation motor, spare", 1450 + d * 120),
                ("Resolver, spare", 690), ("Motor control relay board", 520), ("Encoder cable, 10 ft", 75),
                ("Drive chain and sprocket set", 310)]
    repair = None
    for cat, items, prefix, recommended, rest in [
            ("Feed Spares", feed_sp, "SPF", 6, "Feed Repair Parts"),
            ("Structural Spares", struct_sp, "SPS", 4, "Structural Repair Parts"),
            ("Motor Spares", motor_sp, "SPM", 6, "Drive Repair Parts")]:
        if cat not in cats:
            continue
        cnode = node.child(cat)
        for i, (text, price) in enumerate(items):
            if i == recommended:
                if repair is None:
                    repair = node.child("Repair Parts")
                cnode = repair.child(rest)
            DB.add(cnode, "%s%s-%03d" % (prefix, code, i + 1), "%s, %s antenna" % (text, diameter_text(d)),
                   "Spares", round(price, 0), picture="spares" if i == 0 else "")
    if supported:
        STDSPARE.append([name, ",".join(cats)])

    # No empty categories (a size without heating has no heating node).
    def prune(n):
        n.children = [ch for ch in n.children if prune(ch)]
        return bool(n.children or n.parts)
    prune(node)

    # The product tree filters every level by these names, so all of them are listed.
    names = []

    def collect(n):
        for ch in n.children:
            if ch.name not in names:
                names.append(ch.name)
            collect(ch)
    collect(node)
    OPTIONS.append((ident, names))


for s in SIZES:
    add_size(*s)

# Shared spares: enough stock items for controllers, dehydrators and IFL.
SPARE_LINES = [
    ("Controller Spares", "SPC", [
        "Front panel display module", "Keypad membrane", "Power supply module 100-240 VAC", "Processor board",
        "Tracking receiver board", "Serial interface board RS-422", "Ethernet interface board", "Cooling fan",
        "Backup battery", "Fuse kit", "Relay board", "Motor driver board", "Resolver interface board",
        "Analog input board", "Rack slide kit", "Rear panel connector kit", "Firmware update kit",
        "Cable harness, internal", "Front panel knob set", "Beacon down-converter module"],
     [640, 85, 420, 1850, 2400, 360, 410, 48, 36, 22, 210, 780, 560, 330, 95, 120, 150, 140, 18, 1280]),
    ("Dehydrator Spares", "SPD", [
        "Compressor head kit", "Desiccant tower", "Solenoid valve", "Pressure switch", "Humidity sensor",
        "Air filter element", "Check valve", "Relief valve", "Gauge, 0-15 psig", "Control board", "Power supply",
        "Motor capacitor", "Tubing adapter kit", "Timer relay", "Gasket set"],
     [310, 420, 145, 118, 265, 26, 38, 42, 35, 520, 240, 28, 32, 96, 24]),
    ("IFL Spares", "SPI", [
        "F-type connector, spare, 10 pack", "N-type connector, spare, 5 pack", "Weatherproofing tape kit",
        "Coaxial sealant kit", "Waveguide flange gasket, C-Band, 10 pack", "Waveguide flange gasket, Ku-Band, 10 pack",
        "Waveguide pressure window, C-Band", "Waveguide pressure window, Ku-Band", "Cable label kit",
        "Hanger hardware, spare"],
     [42, 118, 36, 28, 54, 58, 96, 104, 22, 40]),
    ("Electronics Spares", "SPE", [
        "LNA power supply, 24 VDC", "LNA bias tee", "L-Band splitter, 2 way", "L-Band splitter, 4 way",
        "L-Band line amplifier", "Waveguide termination, C-Band", "Waveguide termination, Ku-Band",
        "Coaxial attenuator set", "Test coupler, C-Band", "Test coupler, Ku-Band"],
     [265, 48, 36, 58, 145, 185, 210, 95, 480, 520]),
]
for cat, prefix, names, prices in SPARE_LINES:
    for i, (n, p) in enumerate(zip(names, prices)):
        for variant, factor in [("", 1.0), ("-K", 4.6)]:
            suffix = ", kit of five" if variant else ""
            DB.add(SPARES.child(cat), "%s-%03d%s" % (prefix, i + 1, variant), n + suffix, "Spares", round(p * factor, 0))

# Additional charges for a few parts
CHARGES = [
    ("ANT93-C-MT", "CHG-CRT-93", "Export crating and oversize handling, 9.3 m antenna", 6850.00),
    ("ANT93-KU-MT", "CHG-CRT-93", "Export crating and oversize handling, 9.3 m antenna", 6850.00),
    ("ANT73-C-MT", "CHG-CRT-73", "Export crating and oversize handling, 7.3 m antenna", 4950.00),
    ("DHS-DES", "CHG-HAZ", "Hazardous materials handling, desiccant shipment", 85.00),
    ("HAD93-WG", "CHG-GAS", "Gas train inspection and certification, per system", 1250.00),
    ("HAD73-WG", "CHG-GAS", "Gas train inspection and certification, per system", 1250.00),
]


# --------------------------------------------------------------------------
# Writers
# --------------------------------------------------------------------------

def write_lines(path, lines):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "wb") as f:
        f.write(("\r\n".join(lines) + "\r\n").encode("cp1252"))


def write_table(path, header, second, rows, comment=None):
    assert len(header) == len(second)
    lines = ["|".join(header), "|".join(second)]
    if comment:
        lines.append("; " + comment)
    for r in rows:
        assert len(r) == len(header), (path, r)
        lines.append("|".join(str(x) for x in r))
    write_lines(path, lines)


# --------------------------------------------------------------------------
# Pictures: a palette canvas, line drawing, a 5x7 font and a GIF encoder
# --------------------------------------------------------------------------

PALETTE = [(255, 255, 255), (0, 0, 0), (31, 58, 104), (200, 220, 240), (128, 128, 128), (216, 216, 216),
           (192, 32, 32), (32, 128, 48), (224, 128, 32), (96, 112, 128), (240, 208, 64), (160, 180, 200),
           (70, 70, 70), (250, 250, 235), (120, 150, 190), (60, 90, 60)]
WHITE, BLACK, NAVY, SKY, GREY, LIGHT, RED, GREEN, ORANGE, STEEL, YELLOW, PALE, DARK, CREAM, MID, OLIVE = range(16)

FONT = {
    "A": (0x0E, 0x11, 0x11, 0x1F, 0x11, 0x11, 0x11), "B": (0x1E, 0x11, 0x11, 0x1E, 0x11, 0x11, 0x1E),
    "C": (0x0E, 0x11, 0x10, 0x10, 0x10, 0x11, 0x0E), "D": (0x1C, 0x12, 0x11, 0x11, 0x11, 0x12, 0x1C),
    "E": (0x1F, 0x10, 0x10, 0x1E, 0x10, 0x10, 0x1F), "F": (0x1F, 0x10, 0x10, 0x1E, 0x10, 0x10, 0x10),
    "G": (0x0E, 0x11, 0x10, 0x17, 0x11, 0x11, 0x0F), "H": (0x11, 0x11, 0x11, 0x1F, 0x11, 0x11, 0x11),
    "I": (0x0E, 0x04, 0x04, 0x04, 0x04, 0x04, 0x0E), "J": (0x07, 0x02, 0x02, 0x02, 0x02, 0x12, 0x0C),
    "K": (0x11, 0x12, 0x14, 0x18, 0x14, 0x12, 0x11), "L": (0x10, 0x10, 0x10, 0x10, 0x10, 0x10, 0x1F),
    "M": (0x11, 0x1B, 0x15, 0x15, 0x11, 0x11, 0x11), "N": (0x11, 0x11, 0x19, 0x15, 0x13, 0x11, 0x11),
    "O": (0x0E, 0x11, 0x11, 0x11, 0x11, 0x11, 0x0E), "P": (0x1E, 0x11, 0x11, 0x1E, 0x10, 0x10, 0x10),
    "Q": (0x0E, 0x11, 0x11, 0x11, 0x15, 0x12, 0x0D), "R": (0x1E, 0x11, 0x11, 0x1E, 0x14, 0x12, 0x11),
    "S": (0x0F, 0x10, 0x10, 0x0E, 0x01, 0x01, 0x1E), "T": (0x1F, 0x04, 0x04, 0x04, 0x04, 0x04, 0x04),
    "U": (0x11, 0x11, 0x11, 0x11, 0x11, 0x11, 0x0E), "V": (0x11, 0x11, 0x11, 0x11, 0x11, 0x0A, 0x04),
    "W": (0x11, 0x11, 0x11, 0x15, 0x15, 0x15, 0x0A), "X": (0x11, 0x11, 0x0A, 0x04, 0x0A, 0x11, 0x11),
    "Y": (0x11, 0x11, 0x11, 0x0A, 0x04, 0x04, 0x04), "Z": (0x1F, 0x01, 0x02, 0x04, 0x08, 0x10, 0x1F),
    "0": (0x0E, 0x11, 0x13, 0x15, 0x19, 0x11, 0x0E), "1": (0x04, 0x0C, 0x04, 0x04, 0x04, 0x04, 0x0E),
    "2": (0x0E, 0x11, 0x01, 0x02, 0x04, 0x08, 0x1F), "3": (0x1F, 0x02, 0x04, 0x02, 0x01, 0x11, 0x0E),
    "4": (0x02, 0x06, 0x0A, 0x12, 0x1F, 0x02, 0x02), "5": (0x1F, 0x10, 0x1E, 0x01, 0x01, 0x11, 0x0E),
    "6": (0x06, 0x08, 0x10, 0x1E, 0x11, 0x11, 0x0E), "7": (0x1F, 0x01, 0x02, 0x04, 0x08, 0x08, 0x08),
    "8": (0x0E, 0x11, 0x11, 0x0E, 0x11, 0x11, 0x0E), "9": (0x0E, 0x11, 0x11, 0x0F, 0x01, 0x02, 0x0C),
    ".": (0, 0, 0, 0, 0, 0x0C, 0x0C), "-": (0, 0, 0, 0x1F, 0, 0, 0), "/": (0, 0x01, 0x02, 0x04, 0x08, 0x10, 0),
    " ": (0, 0, 0, 0, 0, 0, 0), ":": (0, 0x0C, 0x0C, 0, 0x0C, 0x0C, 0),
}


class Canvas:
    def __init__(self, w, h, bg=WHITE):
        self.w, self.h = w, h
        self.px = bytearray([bg]) * (w * h)

    def dot(self, x, y, c, t=1):
        x, y = int(round(x)), int(round(y))
        r0 = -(t // 2)
        for dy in range(r0, r0 + t):
            for dx in range(r0, r0 + t):
                xx, yy = x + dx, y + dy
                if 0 <= xx < self.w and 0 <= yy < self.h:
                    self.px[yy * self.w + xx] = c

    def line(self, x0, y0, x1, y1, c, t=1):
        n = int(max(abs(x1 - x0), abs(y1 - y0)) * 2) + 1
        for i in range(n + 1):
            f = i / n
            self.dot(x0 + (x1 - x0) * f, y0 + (y1 - y0) * f, c, t)

    def poly(self, pts, c, t=1, closed=False):
        for a, b in zip(pts, pts[1:] + (pts[:1] if closed else [])):
            self.line(a[0], a[1], b[0], b[1], c, t)

    def rect(self, x0, y0, x1, y1, c, t=1):
        self.poly([(x0, y0), (x1, y0), (x1, y1), (x0, y1)], c, t, True)

    def fill(self, x0, y0, x1, y1, c):
        for y in range(max(0, int(y0)), min(self.h, int(y1) + 1)):
            for x in range(max(0, int(x0)), min(self.w, int(x1) + 1)):
                self.px[y * self.w + x] = c

    def fill_poly(self, pts, c):
        ys = [p[1] for p in pts]
        for y in range(max(0, int(min(ys))), min(self.h, int(max(ys)) + 1)):
            xs = []
            for (x0, y0), (x1, y1) in zip(pts, pts[1:] + pts[:1]):
                if (y0 <= y < y1) or (y1 <= y < y0):
                    xs.append(x0 + (y - y0) * (x1 - x0) / (y1 - y0))
            xs.sort()
            for a, b in zip(xs[0::2], xs[1::2]):
                for x in range(max(0, int(math.ceil(a))), min(self.w, int(b) + 1)):
                    self.px[y * self.w + x] = c

    def ellipse(self, cx, cy, a, b, rot, c, t=1, fillc=None):
        pts = []
        for i in range(96):
            u = 2 * math.pi * i / 96
            x, y = a * math.cos(u), b * math.sin(u)
            pts.append((cx + x * math.cos(rot) - y * math.sin(rot), cy + x * math.sin(rot) + y * math.cos(rot)))
        if fillc is not None:
            self.fill_poly(pts, fillc)
        self.poly(pts, c, t, True)
        return pts

    def text(self, x, y, s, c, scale=2):
        for ch in s.upper():
            rows = FONT.get(ch, FONT[" "])
            for r, bits in enumerate(rows):
                for k in range(5):
                    if bits & (0x10 >> k):
                        self.fill(x + k * scale, y + r * scale, x + k * scale + scale - 1, y + r * scale + scale - 1, c)
            x += 6 * scale

    def text_center(self, cx, y, s, c, scale=2):
        self.text(cx - len(s) * 6 * scale / 2, y, s, c, scale)


def lzw(indices, min_size):
    """GIF LZW: variable-width codes packed least significant bit first."""
    clear, eoi = 1 << min_size, (1 << min_size) + 1
    out = bytearray()
    acc = [0, 0]   # bit buffer, bit count

    def emit(code, width):
        acc[0] |= code << acc[1]
        acc[1] += width
        while acc[1] >= 8:
            out.append(acc[0] & 0xFF)
            acc[0] >>= 8
            acc[1] -= 8

    width = min_size + 1
    next_code = eoi + 1
    table = {}
    emit(clear, width)
    cur = indices[0]
    for px in indices[1:]:
        key = (cur, px)
        if key in table:
            cur = table[key]
            continue
        emit(cur, width)
        if next_code >= (1 << width) and width < 12:
            width += 1
        if next_code >= 4095:
            emit(clear, width)
            table.clear()
            width = min_size + 1
            next_code = eoi + 1
        else:
            table[key] = next_code
            next_code += 1
        cur = px
    emit(cur, width)
    if next_code >= (1 << width) and width < 12:
        width += 1
    emit(eoi, width)
    if acc[1]:
        out.append(acc[0] & 0xFF)
    return bytes(out)


def write_gif(path, canvas):
    data = bytearray(b"GIF89a")
    data += struct.pack("<HHBBB", canvas.w, canvas.h, 0xB3, 0, 0)
    for r, g, b in PALETTE:
        data += bytes((r, g, b))
    data += struct.pack("<BHHHHB", 0x2C, 0, 0, canvas.w, canvas.h, 0)
    data.append(4)
    body = lzw(canvas.px, 4)
    for i in range(0, len(body), 255):
        chunk = body[i:i + 255]
        data.append(len(chunk))
        data += chunk
    data += b"\x00\x3B"
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "wb") as f:
        f.write(bytes(data))


def draw_antenna(ordinal, name, d):
    cv = Canvas(240, 220)
    ground = 196
    cv.fill(0, ground, 239, 219, LIGHT)
    cv.line(0, ground, 239, ground, GREY, 2)
    a = 20 + d * 5.6                      # rim half-width in pixels
    rot = math.radians(-32)
    cx, cy = 112 + a * 0.25, ground - 46 - a * 0.7
    # pedestal
    if ordinal in (7, 9):                 # transportable: trailer with wheels
        cv.fill(40, ground - 34, 200, ground - 24, STEEL)
        cv.rect(40, ground - 34, 200, ground - 24, DARK, 2)
        for wx in (70, 170):
            cv.ellipse(wx, ground - 12, 12, 12, 0, DARK, 3, GREY)
        cv.line(200, ground - 29, 230, ground - 14, DARK, 3)
        cv.line(120, ground - 34, cx + 6, cy + 8, DARK, 5)
    elif ordinal in MOUNTABLE or ordinal == 6:   # pipe mount
        cv.fill(112, cy + 4, 122, ground, GREY)
        cv.rect(112, cy + 4, 122, ground, DARK, 1)
        if ordinal in MOUNTABLE:
            cv.fill(86, ground - 8, 148, ground, STEEL)
    else:                                  # kingpost pedestal on a foundation
        cv.fill(96, ground - 14, 150, ground, GREY)
        cv.fill_poly([(108, ground - 14), (138, ground - 14), (130, cy + 10), (116, cy + 10)], STEEL)
        cv.poly([(108, ground - 14), (138, ground - 14), (130, cy + 10), (116, cy + 10)], DARK, 2, True)
        cv.line(104, cy + 28, cx - a * 0.3, cy + a * 0.2, DARK, 3)    # elevation jack
    # reflector rim and back structure
    rim = cv.ellipse(cx, cy, a, a * 0.36, rot, NAVY, 3, SKY)
    hub = (cx + 0.30 * a * math.sin(rot) * -1, cy + 0.30 * a * math.cos(rot))
    for i in range(0, 96, 12):
        cv.line(hub[0], hub[1], rim[i][0], rim[i][1], MID, 1)
    # feed geometry along the reflector axis
    ax, ay = math.sin(rot), -math.cos(rot)    # unit normal pointing out of the dish
    focus = (cx + ax * a * 0.62, cy + ay * a * 0.62)
    if ordinal in PRIME_FOCUS:
        for i in (0, 32, 64):
            cv.line(rim[i][0], rim[i][1], focus[0], focus[1], DARK, 2)
        cv.fill(focus[0] - 5, focus[1] - 5, focus[0] + 5, focus[1] + 5, ORANGE)
    elif d <= 3.7:                                   # offset: one feed arm from the lower rim
        low = rim[24]
        cv.line(low[0], low[1], focus[0], focus[1], DARK, 3)
        cv.fill(focus[0] - 4, focus[1] - 4, focus[0] + 4, focus[1] + 4, ORANGE)
    else:                                            # Cassegrain: subreflector on struts, feed at the hub
        for i in (12, 44, 76):
            cv.line(rim[i][0], rim[i][1], focus[0], focus[1], DARK, 2)
        cv.ellipse(focus[0], focus[1], a * 0.16, a * 0.06, rot, NAVY, 2, PALE)
        cv.line(cx, cy, cx + ax * a * 0.3, cy + ay * a * 0.3, ORANGE, 5)
    label = name.upper().replace(" METER", " M")
    cv.text_center(120, 204, label, NAVY, 1)
    cv.text(6, 6, "%.1f M" % d, NAVY, 2)
    return cv


def draw_feed(band):
    cv = Canvas(200, 160)
    cv.line(0, 150, 199, 150, GREY, 1)
    horn = [(20, 40), (80, 62), (80, 98), (20, 120)]
    cv.fill_poly(horn, SKY)
    cv.poly(horn, NAVY, 2, True)
    cv.fill(80, 66, 120, 94, PALE)            # polarizer
    cv.rect(80, 66, 120, 94, NAVY, 2)
    cv.fill(120, 60, 160, 100, STEEL)         # orthomode transducer
    cv.rect(120, 60, 160, 100, DARK, 2)
    for x in (126, 148):                      # ports
        cv.fill(x, 42, x + 8, 60, ORANGE)
        cv.rect(x, 42, x + 8, 60, DARK, 1)
    cv.fill(160, 72, 180, 88, ORANGE)
    cv.rect(160, 72, 180, 88, DARK, 1)
    for x in (80, 120, 160):
        cv.line(x, 56, x, 104, DARK, 2)       # flanges
    cv.text_center(100, 8, BAND_NAME[band].upper(), NAVY, 2)
    cv.text_center(100, 132, "FEED SYSTEM", DARK, 1)
    return cv


def draw_controller(tracking):
    cv = Canvas(260, 120)
    cv.fill(10, 20, 250, 100, LIGHT)
    cv.rect(10, 20, 250, 100, DARK, 2)
    cv.fill(0, 20, 10, 100, GREY)             # rack ears
    cv.fill(250, 20, 259, 100, GREY)
    for y in (30, 88):
        cv.ellipse(5, y, 2, 2, 0, DARK)
        cv.ellipse(254, y, 2, 2, 0, DARK)
    cv.fill(22, 32, 132, 64, OLIVE)           # display
    cv.rect(22, 32, 132, 64, DARK, 2)
    cv.text(28, 38, "AZ 180.00", YELLOW, 1)
    cv.text(28, 50, "EL  35.00", YELLOW, 1)
    for r in range(3):
        for k in range(4):
            x, y = 150 + k * 22, 32 + r * 18
            cv.fill(x, y, x + 16, y + 12, WHITE)
            cv.rect(x, y, x + 16, y + 12, DARK, 1)
    cv.ellipse(30, 84, 4, 4, 0, DARK, 1, GREEN)
    cv.ellipse(46, 84, 4, 4, 0, DARK, 1, RED if tracking else GREY)
    cv.text(60, 80, "STEP TRACK" if tracking else "POSITIONER", NAVY, 1)
    cv.text_center(130, 4, "TRACKING ACU" if tracking else "NON-TRACKING ACU", NAVY, 1)
    cv.text_center(130, 106, "ANTENNA CONTROLLER", DARK, 1)
    return cv


def draw_icon(kind):
    cv = Canvas(96, 96)
    if kind == "antenna":
        cv.ellipse(48, 38, 30, 11, math.radians(-30), NAVY, 2, SKY)
        cv.line(48, 44, 48, 84, DARK, 4)
        cv.fill(30, 84, 66, 88, GREY)
    elif kind == "feed":
        cv.fill_poly([(12, 28), (44, 40), (44, 56), (12, 68)], SKY)
        cv.poly([(12, 28), (44, 40), (44, 56), (12, 68)], NAVY, 2, True)
        cv.fill(44, 38, 80, 58, STEEL)
        cv.fill(56, 24, 64, 38, ORANGE)
    elif kind == "motor":
        cv.ellipse(40, 50, 22, 22, 0, DARK, 2, STEEL)
        cv.fill(62, 44, 86, 56, GREY)
        cv.line(24, 50, 56, 50, LIGHT, 2)
    elif kind == "controller":
        cv.fill(6, 30, 90, 66, LIGHT)
        cv.rect(6, 30, 90, 66, DARK, 2)
        cv.fill(12, 36, 48, 50, OLIVE)
        for k in range(3):
            cv.fill(56 + k * 10, 38, 62 + k * 10, 44, DARK)
    elif kind == "waveguide":
        cv.poly([(10, 70), (40, 70), (40, 30), (86, 30)], STEEL, 10)
        cv.line(40, 22, 40, 38, DARK, 2)
        cv.line(10, 62, 10, 78, DARK, 2)
    elif kind == "cable":
        pts = [(10 + i * 4, 48 + 18 * math.sin(i / 3.0)) for i in range(20)]
        cv.poly(pts, DARK, 4)
        cv.fill(84, 40, 92, 56, ORANGE)
    elif kind == "dehydrator":
        cv.fill(24, 16, 72, 84, LIGHT)
        cv.rect(24, 16, 72, 84, DARK, 2)
        cv.ellipse(48, 38, 10, 10, 0, DARK, 2, WHITE)
        cv.line(48, 38, 54, 32, RED, 2)
        cv.line(72, 70, 92, 70, NAVY, 3)
    elif kind == "mount":
        cv.fill(42, 14, 54, 80, GREY)
        cv.rect(42, 14, 54, 80, DARK, 1)
        cv.fill(18, 80, 78, 88, STEEL)
    elif kind == "heater":
        for k in range(4):
            cv.poly([(20 + k * 16, 80), (26 + k * 16, 60), (18 + k * 16, 40), (24 + k * 16, 18)], RED, 3)
    elif kind == "kit":
        cv.rect(14, 30, 82, 78, DARK, 2)
        cv.fill(15, 31, 81, 40, ORANGE)
        for k in range(4):
            cv.line(24 + k * 16, 50, 24 + k * 16, 70, STEEL, 4)
    elif kind == "spares":
        cv.ellipse(48, 48, 24, 24, 0, DARK, 3)
        for k in range(8):
            u = k * math.pi / 4
            cv.line(48 + 24 * math.cos(u), 48 + 24 * math.sin(u), 48 + 32 * math.cos(u), 48 + 32 * math.sin(u), DARK, 5)
        cv.ellipse(48, 48, 8, 8, 0, DARK, 2, WHITE)
    cv.text_center(48, 88, kind.upper(), NAVY, 1)
    return cv


ICONS = ["antenna", "feed", "motor", "controller", "waveguide", "cable", "dehydrator", "mount", "heater", "kit",
         "spares"]
# The two controller pictures the wizard's motorization page loads, by name.
CONTROLLER_PICTURES = [("ORV300 Antenna Controller.gif", True), ("ORV100 Antenna Controller.gif", False)]


# --------------------------------------------------------------------------
# Discount schedule sources
# --------------------------------------------------------------------------

SCHEDULES = {
    "Dealer": [
        # node full names first, then part numbers; later items win
        ("3.7 Meter", 0.10), ("4.5 Meter", 0.10), ("4.6 Meter", 0.10), ("5.6 Meter", 0.08),
        ("IFL Cable and Waveguide", 0.15), ("Dehydrators", 0.12), ("Controllers", 0.10),
        ("3.7 Meter.Feed Systems", 0.12), ("Spares", 0.20), ("ACU-300", 0.05),
    ],
    "Distributor": [
        ("1.2 Meter Tamsel", 0.25), ("1.8 Meter Tamsel", 0.25), ("2.4 Meter Tamsel", 0.22),
        ("3.0 Meter Tamsel", 0.20), ("3.6 Meter Tamsel", 0.20), ("IFL Cable and Waveguide", 0.25),
        ("RF Electronics", 0.18), ("Installation Material", 0.25), ("Spares.Controller Spares", 0.30),
        ("DHY-115", 0.15), ("DHY-220", 0.15),
    ],
    "Government": [
        ("7.3 Meter", 0.06), ("9.3 Meter", 0.06), ("6.5 Meter", 0.05), ("Controllers.Antenna Control Units", 0.08),
        ("RF Electronics.Block Upconverters", 0.07), ("TAS73-IS-C4", 0.09), ("TAS93-IS-KU4", 0.09),
    ],
}


def write_schedules(folder):
    os.makedirs(folder, exist_ok=True)
    for name, items in SCHEDULES.items():
        lines = ["Name," + name, "Path,Discount"]
        for path, disc in items:
            lines.append("%s,%s" % (path, ("%.2f" % disc)))
        with open(os.path.join(folder, name + ".csv"), "wb") as f:
            f.write(("\n".join(lines) + "\n").encode("cp1252"))


# --------------------------------------------------------------------------
# Main
# --------------------------------------------------------------------------

def compile_schedules(vyn, out):
    """Compiles every schedule source with `vyn discount compile` against a
    scratch copy of the database, so that nothing else is written into OUT."""
    with tempfile.TemporaryDirectory() as scratch:
        os.makedirs(os.path.join(scratch, "data"))
        shutil.copy(os.path.join(out, "data", "M_lom.dat"), os.path.join(scratch, "data", "M_lom.dat"))
        env = dict(os.environ, XDG_CONFIG_HOME=os.path.join(scratch, "config"),
                   XDG_DATA_HOME=os.path.join(scratch, "share"))
        for name in SCHEDULES:
            source = os.path.join(out, "Discounts", name + ".csv")
            target = os.path.join(out, "Discounts", name + ".wkdf")
            subprocess.run([vyn, "--root", scratch, "discount", "compile", source, target], check=True, env=env,
                           stdout=subprocess.DEVNULL)


def write_sample(out):
    data = os.path.join(out, "data")
    images = os.path.join(out, "images")

    for src, add, desc, price in CHARGES:
        ref("Add_Charges.dat", "SourcePart", src)

    # Every part number a table names must be in the product database.
    missing = [(t, c, p) for t, c, p in REFERENCED if not DB.has(p)]
    if missing:
        for t, c, p in missing:
            print("%s %s: %s is not in the product database" % (t, c, p), file=sys.stderr)
        raise SystemExit(1)
    # Node full names and part numbers the schedules aim at must exist too.
    paths = set()

    def collect(node, prefix):
        full = node.name if not prefix else prefix + "." + node.name
        paths.add(full.upper())
        for ch in node.children:
            collect(ch, full)
    for r in DB.roots:
        collect(r, "")
    for name, items in SCHEDULES.items():
        for path, _ in items:
            if path.upper() not in paths and not DB.has(path):
                raise SystemExit("schedule %s: %s matches nothing" % (name, path))

    w = lambda f, *a, **k: write_table(os.path.join(data, f), *a, **k)
    w("Antenna_Sizes.dat", ["Antenna", "TypeApproved", "Size", "SortOrder", "Supported"],
      ["Antenna size", "Type approvals", "Size identifier", "Sort order", "Offered"],
      [[s[2], "[" + ",".join(s[6]) + "]", s[1], s[0] + 1, "True" if s[5] else "False"] for s in SIZES])
    w("motors.dat", ["Size", "MotorSpeed", "Voltage", "PartNo"],
      ["Antenna size", "Speed (empty = fixed)", "Volts", "Motor part number"], MOTORS)
    w("Antennas.dat", ["Bands", "Motorized", "Antenna", "Speed", "Size", "AnchorBoltKit", "Template",
                       "TypeApproved"],
      ["Bands", "Motorization", "Antenna part number", "Motor speeds", "Antenna size", "Anchor bolt kit",
       "Template kit", "Type approvals"], ANTENNAS)
    w("Axis_pol_kits.dat", ["Size", "Bands", "Port", "XAXIS", "XPOL"],
      ["Antenna size", "Bands", "Feed ports", "Cross-axis kit", "Cross-pol kit"], AXIS)
    w("DescList.dat", ["PartID", "DescIDPart"], ["Part number", "Description bullets"], DESCLIST)
    w("DescPart.dat", ["DescIDPart", "DescDesc"], ["Bullet", "Text"],
      [[i, t] for t, i in sorted(DESCPARTS.items(), key=lambda kv: kv[1])])
    w("Feeds.dat", ["Size", "Band", "Port", "Polarization", "Application", "Feed", "LNASupportKit1",
                    "LNASupportKit2", "LNA"],
      ["Antenna size", "Band", "Ports", "Polarization", "RX or TX", "Feed part number", "LNA support kit",
       "Second LNA support kit", "LNA"], FEEDS)
    w("MotorAccess.dat", ["Size", "SatelliteTracking", "LocalMotorControlKit", "PolarizationDrive", "Controller",
                          "ResolveKit", "RemoteControlCable"],
      ["Antenna size", "Tracking", "Local control", "Polarization drive", "Controller", "Resolver kit",
       "Remote control cable"], MACCESS)
    w("images.dat", ["AntennaSize", "TypesImage"], ["Antenna size", "Picture"],
      [[s[2], "ant_%s.gif" % s[3].lower()] for s in SIZES])
    w("FeedHeat.dat", ["AntennaSize", "Bands", "PartNo"], ["Antenna size", "Bands", "Feed heater"], FEEDHEAT)
    w("Ant_Mount.dat", ["Size", "MountOption", "PartNo"], ["Antenna size", "Mount option", "Mount"], MOUNTS)
    w("STD_Options.dat", ["Size", "Bands", "PartNo"], ["Antenna size", "Bands", "Option"], STDOPT)
    w("STD_Spares.dat", ["Size", "Lom_Spare_Cats"], ["Antenna size", "Spares categories"], STDSPARE)
    w("IFL_Cable.dat", ["CableType", "Band", "Cable", "Connector", "Tool", "Grounding", "CableTie",
                        "Angle_Adpapter_Kit", "Hanger_Kit", "WallRoof_FeedThru"],
      ["Cable type", "Bands", "Cable", "Connector", "Tool", "Grounding", "Cable ties", "Angle adapters", "Hangers",
       "Feed-through"],
      [[r[0], band_set(r[1])] + [ref("IFL_Cable.dat", "IFL", p) for p in r[2:]] for r in IFL_ROWS])
    w("Dehydrators.dat", ["Dehydrator_115V", "Dehydrator_220V", "Tubing", "Regulator", "Manifold_4P",
                          "PressureInlet", "Dessicator"],
      ["115 V", "220 V", "Tubing per foot", "Regulator", "Manifold", "Pressure inlet", "Desiccant"],
      [[ref("Dehydrators.dat", "Dehydrator", p) for p in DEHYDRATOR_ROW]])
    w("typeapproved.dat", ["Size", "Band", "Port", "Application", "PartNo"],
      ["Antenna size", "Band", "Ports", "RX or TX", "System part number"], TYPEAPP)
    w("SnowShields.dat", ["Size", "SnowShield", "Controller"], ["Antenna size", "Snow shield", "Controller cable"],
      SNOW)
    w("Anti_Ice.dat", ["Size", "Anti_Ice", "AI_Controller1", "AI_Controller2"],
      ["Antenna size", "Anti-icing pads", "Controller", "Controller"], ANTIICE)
    w("HotAir_DeIce.dat", ["Size", "Hotair_deicing", "Feedheater_Incl", "DeIce_Type"],
      ["Antenna size", "Hot-air system", "Feed heater included", "Type"], HOTAIR)
    w("ant_ifl.dat", ["Size", "IFLCable"], ["Antenna size", "IFL section"],
      [[s[2], "NOTREQUIRED" if s[0] in IFL_NOT_OFFERED else "REQUIRED"] for s in SIZES])
    w("feedimages.dat", ["Bands", "Ports", "Image"], ["Bands", "Ports", "Picture"],
      [[band_set([b]), 4 if b in ("CKu",) else 2, "feed_%s.gif" % BAND_CODE[b].lower()] for b in BANDS])
    w("Add_Charges.dat", ["SourcePart", "AddPart", "Description", "Price"],
      ["Part", "Charge part", "Charge description", "Charge price"],
      [[s, a, d, money(p)] for s, a, d, p in CHARGES])

    opt_lines = ["; Categories of the product tree shown for each antenna size (every level)"]
    for ident, sections in OPTIONS:
        opt_lines.append("[%s]" % ident)
        opt_lines += sections
        opt_lines.append("")
    write_lines(os.path.join(data, "VynOptions.dat"), opt_lines)

    DB.write(os.path.join(data, "M_lom.dat"))

    for s in SIZES:
        write_gif(os.path.join(images, "ant_%s.gif" % s[3].lower()), draw_antenna(s[0], s[2], s[4]))
    for b in BANDS:
        write_gif(os.path.join(images, "feed_%s.gif" % BAND_CODE[b].lower()), draw_feed(b))
    for fname, tracking in CONTROLLER_PICTURES:
        write_gif(os.path.join(images, fname), draw_controller(tracking))
    for kind in ICONS:
        write_gif(os.path.join(images, kind + ".gif"), draw_icon(kind))

    write_schedules(os.path.join(out, "Discounts"))


def files_below(folder):
    found = set()
    for base, _, names in os.walk(folder):
        for n in names:
            found.add(os.path.relpath(os.path.join(base, n), folder))
    return found


def check(folder):
    """Whether `folder` holds exactly what this script writes (the compiled
    schedules, which carry their writing time, and .gitattributes aside)."""
    with tempfile.TemporaryDirectory() as scratch:
        write_sample(scratch)
        wanted = files_below(scratch)
        present = {f for f in files_below(folder) if not f.endswith(".wkdf") and f != ".gitattributes"}
        problems = ["missing: " + f for f in sorted(wanted - present)]
        problems += ["not written by the script: " + f for f in sorted(present - wanted)]
        for f in sorted(wanted & present):
            with open(os.path.join(scratch, f), "rb") as a, open(os.path.join(folder, f), "rb") as b:
                if a.read() != b.read():
                    problems.append("differs: " + f)
    for p in problems:
        print("%s: %s" % (folder, p), file=sys.stderr)
    return not problems


def main():
    parser = argparse.ArgumentParser(description="Writes the sample application folder.")
    parser.add_argument("out", nargs="?", default=os.path.join(os.path.dirname(os.path.dirname(
        os.path.abspath(__file__))), "sample"), help="the folder to write (default: sample/)")
    parser.add_argument("--vyn", help="the vyn command line, to compile the discount schedules")
    parser.add_argument("--check", action="store_true",
                        help="write nothing; exit 1 unless the folder holds what the script writes")
    args = parser.parse_args()
    if args.check:
        sys.exit(0 if check(args.out) else 1)
    write_sample(args.out)
    if args.vyn:
        compile_schedules(os.path.abspath(args.vyn), args.out)
    print("%d parts, %d catalog feeds, %d antenna models written to %s" % (DB.count(), len(FEEDS), len(ANTENNAS),
                                                                          args.out))


if __name__ == "__main__":
    main()
