# Draws zelkor-autoplay's table of the 300 levels as an SVG chart: a bar for each level, and the mean of 15 as a line.
function x(level) { return 44 + level * 2.5 }
function y(share) { return 220 - share * 200 }

BEGIN { FS = "," }
NR > 1 { won[$1] = $3 / $2; last = $1 }
END {
    print "<svg xmlns='http://www.w3.org/2000/svg' width='830' height='250' font-family='sans-serif' font-size='12'>"
    print "<rect width='830' height='250' rx='8' fill='#fff'/>"
    for (share = 0; share <= 1; share += 0.25) {
        printf "<path d='M44 %d H796' stroke='#ddd'/>", y(share)
        printf "<text x='40' y='%d' text-anchor='end'>%d %%</text>\n", y(share) + 4, share * 100
    }
    for (level = 50; level <= last; level += 50)
        printf "<text x='%d' y='238' text-anchor='middle'>level %d</text>\n", x(level), level
    for (level = 1; level <= last; ++level) {
        bars = bars sprintf("M%.1f 220V%d", x(level), y(won[level]))
        sum += won[level] - won[level - 15]
        if (level >= 15)
            means = means sprintf("%.1f,%d ", x(level - 7), y(sum / 15))
    }
    print "<path d='" bars "' stroke='#8fb4f2' stroke-width='1.8'/>"
    print "<polyline points='" means "' fill='none' stroke='#3b2a8c' stroke-width='2.5' stroke-linejoin='round'/>"
    print "</svg>"
}
