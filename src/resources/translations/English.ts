<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_GB" sourcelanguage="en_GB">
<context>
    <name>AboutTalvoDlg</name>
    <message>
        <source>About</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Terms of Use</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Privacy Policy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Licensing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Release Notes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>BulkImportOptionsDlg</name>
    <message>
        <source>Videos selected:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dialects selected:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select dialect(s) for signs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add signs to dictionary</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>BulkVideoImport</name>
    <message>
        <source>Saving signs...</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CheckedFiles</name>
    <message>
        <source>It lies outside the folder it belongs to.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A folder on its way is a symbolic link or not a folder.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>It is a symbolic link.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>It is not a regular file.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>It is not a folder.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ComponentDescriptions</name>
    <message>
        <source>Index</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Index on Circle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Index on Cup</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Index on Oval</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Index on Hinge</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Index on Angle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Index Bent</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Index Bent on Cup</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Index Bent on Fist Thumb Under</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Index Raised Knuckle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Index Cup</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Index Hinge</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Index Hinge on Fist Thumb Under</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Index Raised Knuckle on Fist Thumb Under</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Index Middle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Index Middle Raised Knuckles</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Index Middle Bent</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Index Middle Unit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Index Middle Unit Bent</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Index Middle Cross</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Index Middle Cross Bent</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Index Middle Spread</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Index Middle Spread Bent</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Index Middle Spread Raised Knuckles</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Index Middle Hinge</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Index Middle Hinge Spread</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Index Up, Middle Hinge</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Index Hinge, Middle Up</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Index Middle on Circle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Index Middle Unit on Fist Thumb Under</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Index Middle Thumb</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Index Middle Thumb Bent</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Index Middle Thumb Unit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Index Middle Thumb Spread</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Index Middle Thumb Hinge</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Index Middle Hinge Spread, Thumb Side</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Index Middle Thumb Cross</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Index Middle Thumb Cup</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Index Middle Thumb Split</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Index Middle Thumb Open</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Index Middle Thumb Raised Knuckles</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Index Middle Thumb Unit Bent</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Index Middle Thumb Spread Bent</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Index Middle Thumb Hinge Open</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Index Middle Thumb Cross Bent</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Index Middle Thumb Down</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Index Middle Thumb Up</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Index Middle Thumb Heel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Index Middle Unit, Thumb Side</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Index Middle Spread, Thumb Side</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Index Middle Bent, Thumb Side</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Index Middle Cross, Thumb Side</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Index Middle Unit, Thumb Forward</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Index Middle Spread, Thumb Forward</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Index Middle Hinge, Thumb Forward</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Index Middle Bent, Thumb Forward</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Index Middle Unit, Thumb Under</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Index Middle Spread, Thumb Under</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Index Middle Hinge, Thumb Under</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Index Middle Cross, Thumb Under</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Index Up, Middle Hinge, Thumb Side</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Index Hinge, Middle Up, Thumb Side</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Index Middle Thumb Curve</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Index Middle Thumb Curve Open</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Index Middle Thumb Curve, Thumb Inside</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Index Middle Thumb on Circle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Index Middle Thumb on Cup</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Index Middle Thumb on Oval</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Four Fingers</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Four Fingers Bent</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Four Fingers Hinge</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Four Fingers Spread</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Four Fingers Spread Bent</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Four Fingers Raised Knuckles</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Four Fingers Cup</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Four Fingers Hinge Spread</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Five Fingers Spread</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Five Fingers Spread Bent</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Five Fingers Spread Raised Knuckles</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Five Fingers Spread Hinge</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Five Fingers Spread Cup</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Five Fingers Spread, Thumb Forward</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Five Fingers Spread, Thumb Under</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Five Fingers Spread Heel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Five Fingers Spread Hinge Open</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Five Fingers Spread Hinge, Thumb Side</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Five Fingers Cross</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Five Fingers Cross Bent</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Five Fingers Split</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Five Fingers Split Bent</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Flat</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Flat, Between Palm Facings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Flat Bent</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Flat Heel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Flat Hinge</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Flat Hinge Open</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Flat Raised Knuckles</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Flat, Thumb Side</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Flat, Thumb Forward</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Flat, Thumb Under</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Flat Cup</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Flat Cup Open</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Claw</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Claw Spread</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Claw, Thumb Side</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Claw Open</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hook Curlicue</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hook</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hook Spread</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hook, Thumb Side</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cup</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cup Open</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cup Spread</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cup, Thumb Side</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Curlicue</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Curlicue Open</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Circle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Circle Open</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Circle Spread</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Oval</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Oval Open</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Oval Spread</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hinge</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hinge Open</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hinge Spread</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hinge, Thumb Side</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Angle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Angle Open</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Angle Spread</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Angle, Thumb Side</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Five Fingers Unit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Five Fingers Unit Bent</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Five Fingers Down</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Five Fingers Up</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Index Middle Ring</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Index Middle Ring Bent</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Index Middle Ring Hinge</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Index Middle Ring Spread</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Index Middle Ring Unit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Index Middle Ring Raised Knuckles</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Index Middle Ring Cup</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Index Middle Ring Spread Bent</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Index Middle Ring Spread Hinge</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Index Middle Ring, Thumb Side</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Index Middle Ring Thumb</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Index Middle Ring Thumb Spread</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Index Middle Ring Thumb Hinge</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Index Middle Ring Thumb Bent</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Index Middle Ring on Circle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Index Middle Ring on Cup</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Baby</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Baby Bent</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Baby Hinge</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Baby Raised Knuckle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Baby Up</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Baby Down</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Baby Thumb</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Baby Thumb Spread</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Baby Thumb Bent</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Baby Thumb Hinge</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Baby on Circle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Baby on Cup</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Baby on Fist Thumb Under</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Baby Bent on Fist Thumb Under</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Index Middle Baby</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Index Middle Baby Bent</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Index Middle Baby Spread</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Index Middle Baby Hinge</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Index Middle Baby Thumb</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Index Middle Baby Thumb Spread</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Index Baby</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Index Baby Spread</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Index Baby Bent</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Index Baby Hinge</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Index Baby Thumb</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Index Baby Thumb Spread</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ring</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ring Bent</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ring Hinge</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ring Raised Knuckle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ring Thumb</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ring Thumb Spread</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ring Baby</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ring Baby Spread</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ring Baby Thumb</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ring on Fist Thumb Under</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Index Ring Baby</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Index Ring Baby Spread</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Index Ring Baby Bent</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Index Ring Baby Thumb</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Index Ring Baby Thumb Spread</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Middle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Middle Bent</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Middle Hinge</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Middle Raised Knuckle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Middle Cup</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Middle Thumb</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Middle Thumb Spread</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Middle Thumb Hinge</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Middle Ring</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Middle Ring Spread</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Middle Ring Thumb</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Middle Baby</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Middle on Circle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Middle on Fist Thumb Under</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Middle Ring Baby</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Middle Ring Baby Spread</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Middle Ring Baby Bent</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Middle Ring Baby Hinge</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Middle Ring Baby on Circle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Middle Ring Baby on Oval</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Middle Ring Baby on Hinge</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Middle Ring Baby on Angle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Index Thumb</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Index Thumb Spread</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Index Thumb Bent</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Index Thumb Unit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Index Thumb Cross</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Index Thumb Open</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Index Hinge, Thumb Side</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Index Hinge, Thumb Forward</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Index Hinge Open, Thumb Side</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Index Thumb Hinge</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Index Thumb Hinge Open</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Index Thumb Raised Knuckle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Index Thumb Cup</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Index Thumb Cup Open</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Index Thumb Curve</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Index Thumb Curve Open</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Index Thumb Curve, Thumb Inside</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Index Thumb Curve on Circle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Index Thumb Curve on Cup</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Index Thumb Curve, Thumb Inside on Claw</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Index Thumb Circle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Index Thumb Circle Open</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Index Thumb Circle, Thumb Inside</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Index Thumb Oval</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Index Thumb Oval Open</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Index Thumb Angle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Index Thumb Angle Open</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Index Thumb Heel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Index Thumb Down</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Index Thumb Up</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Index Thumb on Fist Thumb Under</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Thumb</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Thumb Bent</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Thumb Hinge</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Thumb Raised Knuckle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Thumb Up</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Thumb Down</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Thumb Forward</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Thumb Side</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Thumb Under</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Thumb Cross</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Thumb Between Index Middle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Thumb on Circle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fist, Thumb Side</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fist, Thumb Forward</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fist</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fist Heel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Surface Symbols</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Surface Between</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Whole head movement</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Forehead &amp; eyebrow movement</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Eye movement</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cheek movement</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nose movement</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mouth movement</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Chin movement</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Other non-manual movement</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No hands</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1-handed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>2-handed: Only strong hand moves</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>2-handed: Both move</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>2-handed: Both move touching as one unit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fingerspelled (mostly lexicalized)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Change handshape</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Change orientation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hand changes location</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No change (in handshape, orientation, or location)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Straight</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Curved</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Circular</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Complex</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Toward body</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Away from body</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not consistent toward/away</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Repetition: 1x</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Repetition: 2+</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fast (deprecated)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Slow (deprecated)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tense (deprecated)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Relaxed (deprecated)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Touch</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Grasp</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Strike (deprecated)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Brush (deprecated)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rub (deprecated)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Almost touch (near)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Five Fingers</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Baby Finger</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ring Finger</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Middle Finger</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ComponentDropWidget</name>
    <message>
        <source>Highlight location (yellow) by clicking</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This parameter has already been added</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Use a Sign type parameter to indicate a two handed sign.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This parameter may be removed in a future release</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please tell us if it is important to your project.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ComponentWidget</name>
    <message>
        <source>Sign types</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Handshapes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Locations</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Motion</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Face/head/body</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nature of change</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Change of location details</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Manner of change</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Contact</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Group</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ContinueEditingDlg</name>
    <message>
        <source>Reconciling of versions will stop due to inactivity.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Editing will close due to inactivity.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Current progress will be saved.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unsaved changes will be discarded.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Continue editing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Seconds remaining:</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ControlledFolderAccess</name>
    <message>
        <source>Starting Talvo...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You have &apos;Controlled folder access&apos; enabled on your computer.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Talvo needs access to this folder:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Allow Talvo through &apos;Controlled folder access&apos; in &apos;Settings&apos; to avoid further errors.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Application path:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Then close and restart Talvo.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Continue starting Talvo?</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DialectDlg</name>
    <message>
        <source>Select all</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clear</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ok</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Focal</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DialectWidget</name>
    <message>
        <source>Click to edit dialects</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DialectsWidget</name>
    <message>
        <source>SIGN VARIETIES WHICH?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Abbreviation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Signs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Senses</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show focal abbreviation?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;strong&gt;Dialects&lt;/strong&gt; can be added or edited later.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>See &apos;Edit dialects&apos; under the blue tools icon.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>More Dialects? Click here to add one more</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Next</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Next - Which written language(s)?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Focal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1 Sign uses this dialect.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Signs use this dialect:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This will be changed to the focal dialect.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>These will be changed to the focal dialect:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete Dialect</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Is this what you want to do?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Yes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot Delete Last Dialect</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>At least one dialect is required</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot Delete Focal Dialect</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set another focal dialect before deleting this one.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Click to keep this dialect</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Click to delete this dialect</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Required</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Click to delete dialect</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DictionaryStamp</name>
    <message>
        <source>The changes are saved, but the dictionary file could not be updated:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Other users may not see the changes until the next save.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dictionary file not updated</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>EditProjectInfoDlg</name>
    <message>
        <source>Your current search can find no more signs.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clear the search field to continue.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ErrorMessageBox</name>
    <message>
        <source>Send error report</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Talvo Error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Talvo Error Report</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Description:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Errors</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sending error report, please wait...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No Internet connection or Talvo website unavailable</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose &apos;Send error report&apos;</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ExceptionHook</name>
    <message>
        <source>Error in Talvo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>An error occurred in Talvo and we don&apos;t know how it happened!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Would you help us please with more information? What were you doing or trying to do when the error happened?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Maybe the file, folder or network share is read-only?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You have &apos;Controlled folder access (CFA)&apos; enabled and this folder is protected.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Allow Talvo through &apos;Controlled folder access&apos; in &apos;Settings&apos; to avoid further errors.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Then close and restart Talvo.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Talvo cannot perform the requested task.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Talvo cannot open the following folder or file:</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ExistingMediaDlg</name>
    <message>
        <source>Use It Again</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Already Used</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>What do you want to do?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Use original video with a text option below</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Use original picture</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Use original video</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Use original file.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Use existing video with a text option below</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Use existing picture</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Use existing video</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Use file that already exists in the dictionary.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This option is quicker as the file only needs to be copied when the sign is saved.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>View signs that use this video</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Do nothing (cancel)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You have used this file before</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This video already used for another sign</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This video already used for another sentence</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This extra picture already used for another sign</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This extra video already used for another sign</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No text</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ExistingSignVideoDlg</name>
    <message>
        <source>You have added this sign video file before.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>What do you want to do?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Skip adding video.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add this video.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Do this for all files added before.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ExportProjectDlg</name>
    <message>
        <source>Permissions:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Signs can be added and changed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Anyone can change this dictionary</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>People can only view signs, not change them</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>People can only view this dictionary; they cannot change it</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Current dictionary:</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Exporter</name>
    <message>
        <source>Yes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No open dictionary</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>First, open the dictionary you want to export</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No filename</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export dictionary</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Preparing file inventory...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exporting dictionary...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export cancelled</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot overwrite different dictionary</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export Dictionary</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Replace existing file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This file already exists.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Do you want to replace it?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You are replacing a dictionary that cannot be edited&lt;br&gt; with a dictionary that can be edited.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You are replacing a dictionary that can be edited&lt;br&gt; with a dictionary that cannot be edited.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Different permissions</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Is this what you want to do?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Another user saved this dictionary while it was being exported.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export it again to include their changes.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export failed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dictionary exported</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export successful</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ExtraFolderDialog</name>
    <message>
        <source>An extra folder was found while opening this dictionary.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Extra folders were found while opening this dictionary.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This folder have been moved to:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>These folders have been moved to:</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ExtraMediaSelector</name>
    <message>
        <source>Add media</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Keep media</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete media</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Media file already added to this sign</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Media file marked for deletion</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Duplicate file</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ExtraTextWidget</name>
    <message>
        <source>Click to keep extra text</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Click to delete extra text</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FeedbackBox</name>
    <message>
        <source>Talvo feedback</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Feedback:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Send feedback</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sending feedback, please wait...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No Internet Connection or Talvo Website Unavailable</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose &apos;Send feedback&apos;</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FileNameValidator</name>
    <message>
        <source>Filename must start with a letter or a number.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Use &quot;-&quot; or &quot;_&quot; instead of blank space.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;.&quot; can only be used once in the extension &quot;.pelda&quot;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Use extension &quot;.pelda&quot; or no extension.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invalid extension</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Follow this character with a letter or a number.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Do not use this character.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Do not use reserved filename.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FinderList</name>
    <message>
        <source>Clear Text Box</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clear text box above finder list to view glosses for this search.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FinderSearchBox</name>
    <message>
        <source>Search</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FinderTableModel</name>
    <message>
        <source>Gloss</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dialect</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FolderNameValidator</name>
    <message>
        <source>Folder must start with a letter or a number.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Use &quot;-&quot; or &quot;_&quot; instead of blank space.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Follow this character with a letter or a number.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Do not use this character.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Do not use reserved filename.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>GramCatWidget</name>
    <message>
        <source>Click to edit grammar categories</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ImportProjectDlg</name>
    <message>
        <source>Import Dictionary (step 2 of 2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Title:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Filename:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Version:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Modified:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import to:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dictionary location:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dictionary folder name:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Change</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Change dictionary location</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Replace</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Back</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Go back to previous file dialog</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>choose different .pelda file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ok</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This Dictionary already exists in this destination directory.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Change location, dictionary folder name, or replace.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot replace - Project IDs differ.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Folder names ending in &quot;-import&quot; or &quot;-orig&quot; are kept for imports in progress.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>An earlier import left a folder of this name followed by &quot;-import&quot; or &quot;-orig&quot;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This folder is not empty and holds no dictionary of this name.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Importer</name>
    <message>
        <source>Import failed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Importing dictionary...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import cancelled</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import Dictionary</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There is not enough free space for this archive&apos;s files.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The archive is damaged: a file in it cannot be unpacked whole.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The dictionary was imported but cannot be opened.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import complete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Different permissions</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You are replacing a dictionary that cannot be edited&lt;br&gt; with a dictionary that can be edited.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You are replacing a dictionary that can be edited&lt;br&gt; with a dictionary that cannot be edited.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Is this what you want to do?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Yes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invalid archive</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not a Talvo archive</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Media files from this dictionary may be open by other programs.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This dictionary is open by other users:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot overwrite dictionary</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>LanguageSettings</name>
    <message>
        <source>language_display_name</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>LanguagesWidget</name>
    <message>
        <source>WRITTEN LANGUAGES WHICH?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>WRITTEN LANGUAGE SETTINGS WHAT?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Language name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Font</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Keyboard</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sample text / keyboard</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Signs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Senses</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Glosses</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Use automatic keyboard switching</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;strong&gt;Languages&lt;/strong&gt; can be added or edited later.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>See &apos;Edit written languages&apos; under the blue tools icon.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>More Languages? Click here to add one more</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>When you need to type with this language in Talvo, the keyboard will automatically change for you.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Click to set the keyboard layout to be used with this language.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Change to the keyboard layout to be used with this language, and then type a few characters into this field.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose language for gloss list</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show or hide language</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Change font size</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This is the keyboard layout currently set for this language.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete this written language</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Move down</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Move up</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot hide language</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>At least one language must be displayed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select another search language first.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove Language</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Language name:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Number of signs affected:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove this language?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Yes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot delete language</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select another search language first</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>At least one language is required.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>At least one language must be visible.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Another language has this name: fonts and keyboards are kept per name.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>LastRunPrompts</name>
    <message>
        <source>Fatal error in Talvo the last time it was run</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The last time Talvo was running, an error occurred that caused it to crash (close unexpectedly). We don&apos;t know how it happened!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Would you help us please with more information? What were you doing or trying to do just before it crashed?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remind me when Talvo starts</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Report Error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You have an error report waiting to be sent.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please send us your report by clicking on the &lt;span style=&apos;color: %1;&apos;&gt;tool icon&lt;/span&gt;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Then click on &apos;Send Error Report&apos;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Send Feedback</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You have a feedback report waiting to be sent.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please send us your report by clicking on the blue tool icon.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Then click on &apos;Send feedback&apos;.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>LoadProgressDisplay</name>
    <message>
        <source>Opening dictionary...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Opening Dictionary</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>LocationScene</name>
    <message>
        <source>Weak hand</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wrist</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lower arm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Inner elbow</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Outer elbow</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Upper arm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Armpit, weak side</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Armpit, strong side</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shoulder, weak side</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shoulder, strong side</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Top of shoulder, weak side</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Top of shoulder, strong side</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Above shoulder, weak side</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Above shoulder, strong side</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hip, weak side</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hip, strong side</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lower torso</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Chest, strong side</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Chest (center)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Chest, weak side</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Neck</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Side of neck, strong side</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Side of neck, weak side</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Low side of head, weak side</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Low side of head, strong side</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>High side of head, weak side</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>High side of head, strong side</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Above head</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Above front of head</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>In front of head</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Chin</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lips</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Teeth</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tongue</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nose</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cheek, weak side</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cheek, strong side</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ear, weak side</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ear, strong side</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Eye, weak side</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Eye, strong side</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Eyebrow, weak side</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Eyebrow, strong side</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Temple, weak side</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Temple, strong side</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Forehead</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Top of head</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Back of head</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Jaw middle, weak side</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Jaw middle, strong side</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Jaw back, weak side</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Jaw back, strong side</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>opening dictionary file:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Click to remove all indexing parameters, or             
Drag and drop a single parameter onto this icon to remove it.            
&quot;Right-click&quot; on a parameter also removes it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The current dictionary has been changed by another user - Please reload</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reload dictionary</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show sign information</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show parameters</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Switch to Photo handshapes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Switch to SignWriting handshapes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show unglossed signs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show parameter folders</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This command is not available in this version of Talvo yet.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File not found</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot find</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dictionary reloaded</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The current sign has been edited by another user.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The current sign has been deleted by another user.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All dialects</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The following picture files cannot be displayed by a web browser.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>They have been converted to PNG format to fix this problem.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>If this dictionary has been uploaded to</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>, please upload it again so that these pictures will be displayed there.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Signs in dictionary</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Change display language</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reset display</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This dictionary can be edited.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This dictionary cannot be edited.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>focal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dialects:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove search filter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Apply search filter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hide unglossed signs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hide Photos when pointer over handshape</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show Photos when pointer over handshape</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Search for Signs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Click to remove all indexing parameters, or                 &lt;br&gt;Drag and drop a single parameter onto this icon to remove it.                &lt;br&gt;Right-click on a parameter also removes it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Search for signs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>View signs by dialect</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New sign</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open editor for sign</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save changes to sign</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close editor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete sign entry</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tools for dictionary tasks</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add new gloss or sense</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add a new gloss or sense</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Read the Help documents</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Help with Talvo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open dictionary</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open an existing dictionary</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open existing dictionary</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>About dictionary</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Read about the current dictionary</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All About This Dictionary</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New dictionary</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Create a new dictionary</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Create new dictionary</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import dictionary</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import dictionary from a .pelda file
 (opens as new dictionary)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import dictionary archive</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export dictionary</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export this dictionary as a .pelda file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export dictionary archive</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Upload dictionary</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Upload this dictionary to the Web</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete dictionaries</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bulk add sign videos</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add new signs to dictionary by adding videos in bulk.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Written languages</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edit settings used for recording glosses, sentences and comments</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Grammar categories</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edit grammar categories</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dialects</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edit sign dialects</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>About Talvo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Read about Talvo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All About Talvo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Update Talvo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Check for program updates</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Send feedback</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Contact us about Talvo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Send error report</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Contact us about errors in Talvo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close Talvo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close and Exit Talvo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Help (Getting started)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Help for getting started with Talvo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;I&gt;&lt;B style=&apos;color:palette(highlight);&apos;&gt;Open&lt;/I&gt;&lt;/B&gt; a dictionary that you&apos;ve already imported or started</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start a &lt;I&gt;&lt;B style=&quot;color:palette(highlight);&quot;&gt;new&lt;/I&gt;&lt;/B&gt; dictionary</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;I&gt;&lt;B style=&quot;color:palette(highlight);&quot;&gt;Import&lt;/I&gt;&lt;/B&gt; a dictionary from a .pelda file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There is no dictionary open.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>What can you do now?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Use the tools menu (on right):</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The tools menu can be shown anytime.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Click on the blue wrench icon (top right).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete Dictionary</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete the following dictionaries?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Yes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Duplicate Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot create dictionary</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dictionary already exists</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The dictionary could not be created.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Deletion complete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Media files from this dictionary may be open by other programs.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This dictionary is open by other users:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot delete dictionary</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This sign is locked for editing by another user.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Try again later.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This sign cannot be edited: its lock file cannot be written.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Saving sign...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sign saved</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The sign was not saved.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Snapshot</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The snapshot stopped: %1 could not be copied.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Snapshot saved in %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Inventory saved in %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Transcode videos again</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Transcoding stopped.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Transcode complete!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>These videos could not be transcoded again:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reconcile Dictionary Differences?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There are differences.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reconcile now?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Merge Complete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Merge and reconciliation completed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Saving signs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stop saving signs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Saving signs...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Talvo cannot connect to</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> to check for a new version. Most likely you don&apos;t have an internet connection, but something else may be blocking the connection.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No updates available.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Update notice</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Update failed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please try again or download from</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Feedback for Talvo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please send us your feedback on using Talvo; any problems, questions or suggestions.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alternatively, use your own email client to send feedback to:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Report error in Talvo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please tell us how you were using Talvo when this error happened.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Password for deletion (see help file):</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Incorrect password</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MediaFileRoad</name>
    <message>
        <source>Choose video file for a sentence</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose video or picture file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose video file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose a picture file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose video file for a sign</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Use only picture files for extra pictures</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Use only video files for signs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Use only video files for sentences</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Use only video files for extra videos</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Use only picture files for project logos</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File is corrupt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File error</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MessageBox</name>
    <message>
        <source>optional</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your email:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel and discard all messages</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show info...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No Internet access or Talvo website unavailable</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose &apos;Save&apos; (below) to save your message and try again later</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;STRONG&gt;How?&lt;/STRONG&gt; Click on the following icons</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hide info</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MyApp</name>
    <message>
        <source>Talvo cannot create its working folder:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please check that your home folder is writable, then start Talvo again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Talvo starting... please wait...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Starting Talvo...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Talvo cannot write in its working folder:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Maybe the folder is read-only or the disk is full?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error reports, feedback and the record of unsaved changes cannot be kept until it can be written. Please make room or change its permissions, then start Talvo again.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>NewProjectDlg</name>
    <message>
        <source>Create New Dictionary</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dictionary details</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Which dialect(s)?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Which written language(s)?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Click &apos;Ok&apos; to create your new dictionary.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>View and change details by clicking on the tabs above.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ok</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Change dictionary logo</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Player</name>
    <message>
        <source>Playback rate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Video error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The video library could not be started.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Talvo cannot play videos and will close.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add video</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Click to add video</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Missing video:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Click to find and add video</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Click to change video</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ProgressDlg</name>
    <message>
        <source>Show info</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hide info</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Project</name>
    <message>
        <source>A file in the dictionary was left untouched:</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ProjectCreator</name>
    <message>
        <source>The dictionary name needs at least one letter or digit.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The dictionary id cannot name a folder: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A dictionary with this name already exists: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The dictionary file cannot be written: %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ProjectLoader</name>
    <message>
        <source>This dictionary cannot be opened now.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>It may already be open with a version of Talvo older than 0.9.2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please try again later.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot open dictionary</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Updating sign files...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Getting signs...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Talvo cannot get read-write permission for this dictionary:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Talvo will open this dictionary as read-only.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You will not be able to edit it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Maybe the file, folder or network share is read-only?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The dictionary&apos;s id cannot name a file:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unreadable sign files</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>These files in the _signs folder cannot be read:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Their signs are not shown. The files are left as they are.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sign files not loaded</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The id in these sign files cannot name a file:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copies of sign files</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>These files in the _signs folder hold the id of another sign file:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>They were not opened and are left as they are.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ProjectLogo</name>
    <message>
        <source>The conversion of the logo took too long and was stopped.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The picture could not be converted into a logo.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The dictionary logo cannot be removed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The dictionary logo cannot be written in the dictionary folder.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ProjectManager</name>
    <message>
        <source>Unsaved Changes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;center&gt;&lt;p&gt;Talvo closed unexpectedly and left some changes unsaved.&lt;/p&gt;&lt;p&gt;Do you want to save those changes now?&lt;/p&gt;&lt;/center&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Discard</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Applying changes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Talvo reconciliation timeout</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reconciling of versions has stopped due to inactivity.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Current progress has been saved.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Talvo edit timeout</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Editing in Talvo has closed due to inactivity.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unsaved changes were discarded.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Update Talvo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please update Talvo to open this dictionary.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Minimum version required:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dictionary logo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Path cannot be found.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This is a PELDA file and needs to be imported before opening.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Do you want to import it now?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Yes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Connection to dictionary lost</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This dictionary has been closed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Changes not recovered</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Talvo closed unexpectedly while saving these signs, and another user has saved them since:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your changes to them were not written over the other user&apos;s. They stay in the change journal.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The dictionary was closed during the save, so the sign has not been saved. Talvo offers to save it when the dictionary is opened again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The lock of this dictionary was taken over by another user or removed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The lock of sign %1 was taken over by another user or removed: your changes to it cannot be saved.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lock lost</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New sign</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This dictionary is open read-only: no sign can be added to it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No new sign can be made here:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This dictionary is open read-only.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The dictionary is locked against editing by another user.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ProjectWidget</name>
    <message>
        <source>(optional)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DICTIONARY LOGO WHAT?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add dictionary logo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove dictionary logo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DICTIONARY TITLE WHAT?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Required</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SIGN LANGUAGE WHAT?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DICTIONARY VERSION WHAT?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Existing dictionary title</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>STORE DICTIONARY WHERE?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Change</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Change dictionary location</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DICTIONARY CREATED WHO?:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ABOUT DICTIONARY?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Preview HTML</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You may use HTML tags to style your description.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Click here to change between editing and viewing HTML style.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Write a short description of your dictionary.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You can change &lt;strong&gt;About Dictionary?&lt;/strong&gt; information later.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>See other items under the blue tools icon.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Next</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Next - Which dialect(s)?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Change dictionary logo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edit</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ReleaseNotesDlg</name>
    <message>
        <source>Release Notes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>See website %1 to see release notes for earlier versions.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Release notes not found.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Added</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fixed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Changed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Version:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Release date:</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ReportSending</name>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sending Cancelled</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No Internet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your message has been saved - Try again when you are connected to the Internet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Click on the blue tool icon</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Send successful!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your message was not saved</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Talvo could not write the file:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Maybe the folder is read-only or the disk is full?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>It could not be sent either.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your text is still in the window: copy it to a safe place, or try again once the folder can be written.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SaveChangesDlg</name>
    <message>
        <source>Save changes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This will delete a Sign from your dictionary.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Yes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SearchDlg</name>
    <message>
        <source>Click to remove all search parameters, or                 &lt;br&gt;Drag and drop a single parameter onto this icon to remove it.                &lt;br&gt;&quot;Right-click&quot; on a parameter also removes it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Click to remove all search parameters, or             &lt;br&gt;Drag and drop a single parameter onto this icon to remove it.            &lt;br&gt;Right-click on a parameter also removes it.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SenseWidget</name>
    <message>
        <source>Click and drag to change sense order</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Keyboard:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Click to select this sense and show its video</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Click to keep sense</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Click to delete sense</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SentenceAddButton</name>
    <message>
        <source>Click to add sentence</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SentenceWidget</name>
    <message>
        <source>Click to select this sentence and show its video</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Click to keep sentence</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Click to delete sentence</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SessionLocks</name>
    <message>
        <source>Try again later.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This dictionary is currently being edited by another user:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Signs are being edited by another user.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This dictionary is currently locked against editing by another user:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Another dictionary is currently being merged with this one.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Complete merge before further editing.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The folder %1 cannot be found.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The disk is full.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The lock file cannot be created:</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SignFileWriter</name>
    <message>
        <source>Network access to dictionary lost.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please close dictionary and try again later.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SignImporter</name>
    <message>
        <source>Import signs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Signs can only be imported into a dictionary open for editing.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This is not a dictionary that signs can be imported from:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not all signs could be imported from:</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SignSaver</name>
    <message>
        <source>No dictionary is open.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The sign has no id.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The save did not end.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The sign file could not be written.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sign not saved</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>These files cannot be read as videos: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>These files could not be copied into the dictionary: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Files not added</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>These files cannot be read and were not added: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your changes have not been saved.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sign %1 has been deleted by another user.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The dictionary folder %1 cannot be found.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This dictionary is open read-only.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sign %1 is no longer locked for you: another user may have changed it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Another user (%1) has taken over sign %2.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SoftwareUpdater</name>
    <message>
        <source>The update could not be saved in %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The download of the update failed. Please check your internet connection and try again later.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The update file could not be downloaded from the Talvo website.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The downloaded update does not carry a valid Talvo signature, so it was not started. Please download the update from the Talvo website.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The Talvo website offered an update file without a usable name.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The downloaded update holds no installer.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The installer of the update could not be started.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>StartupWidget</name>
    <message>
        <source>The last opened dictionary could not be found.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please select another dictionary to open.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select dictionary to open</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Display language</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No dictionary</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Folder:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Version:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Modified:</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TalvoDatabaseManager</name>
    <message>
        <source>Updating dictionary</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TalvoFileDialog</name>
    <message>
        <source>Choose video files for signs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open Dictionary</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import Dictionary - Choose Pelda file to Import (step 1 of 2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export Current Dictionary</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete Dictionaries</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose Dictionary Location (parent folder)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import from:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export to:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Look in:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File names:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dictionary&apos;s main file:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pelda file:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dictionary location (parent folder):</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File name:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Video files</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Picture files</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Video and Picture files</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dictionary title</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Filename</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Version</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Signs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Date Modified</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Size</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Title:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Version:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Signs:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Modified:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ok</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>List View</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Detail View</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Files of type:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not available - Network offline?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Path cannot be found.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open Folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Replace existing file (.pelda):</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>UpdateDlg</name>
    <message>
        <source>Updates are also available from our website.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Visit Talvo website</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Update</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Don&apos;t update</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New Talvo™ available!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>When downloading completes, installation should begin automatically. If a DMG archive opens, drag Talvo.app into your Applications folder.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>When downloading completes, your current version will quit and updating will begin.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Downloading updates...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please be patient if download appears to pause at any time; it should resume shortly.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel update</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Update failed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>WebProjectUploadDlg</name>
    <message>
        <source>Dictionary was locked against updating by:</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>editors::GramCatItemDelegate</name>
    <message>
        <source>required</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>editors::GramCatWidget</name>
    <message>
        <source>GRAMMAR CATEGORIES WHICH?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Signs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Senses</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>More grammar categories? Click here to add one more</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Click to keep this grammar category</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Click to delete this grammar category</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete Grammatical Category</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sign(s) use this grammar category:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>It will be removed from these signs if you continue.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Is this what you want to do?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Yes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>RemovalQuestion</name>
    <message>
        <source>Yes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
